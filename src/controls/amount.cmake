# amount controls
