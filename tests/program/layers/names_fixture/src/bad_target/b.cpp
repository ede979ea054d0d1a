namespace tavro::bad_target {
int b() { return 2; }
}  // namespace tavro::bad_target
