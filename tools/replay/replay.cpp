// The headless driver: runs a script of input against a fresh game.
