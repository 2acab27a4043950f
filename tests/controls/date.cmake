# date controls
