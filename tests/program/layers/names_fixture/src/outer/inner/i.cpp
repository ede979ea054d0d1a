namespace tavro::outer::inner {}
