namespace tavro::outer::below {}
