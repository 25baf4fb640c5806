// A contest habit that the header cannot compile under: it says so once.
#define int long long
#include "checklib.h"

signed main() {}
