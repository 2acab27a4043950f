# text controls
