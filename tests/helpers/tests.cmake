# tests of helpers
