// Gives every layer library at least one object file, even before the layer holds code.
