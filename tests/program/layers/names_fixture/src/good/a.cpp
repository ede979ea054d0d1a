namespace tavro::good {
namespace {
int g() { return 1; }
}  // namespace
}  // namespace tavro::good
