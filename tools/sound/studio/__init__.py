"""The instruments and the mixing desk: everything that scores and recipes are written with."""
