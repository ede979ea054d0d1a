namespace tavro::outer {}
