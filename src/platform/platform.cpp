// The SDL window layer.
