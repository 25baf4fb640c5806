// A checker with names of its own that the library also has: with
// CHECKLIB_NO_GLOBAL_NAMES the library's stay in namespace checklib and
// clash with none of them, nor with the standard library's under
// using namespace std; nor do the names of the library's inner layers, nor
// the words that <windows.h> makes macros.
#define CHECKLIB_NO_GLOBAL_NAMES
#include "checklib.h"

#if defined(_WIN32)
#include <cstdio>
#include <string>
#include <vector>
#else
#include <bits/stdc++.h>
#endif

using namespace std;
using checklib::operator""_real;

struct Real {
    double value;
};
enum Verdict { Ok, WrongAnswer, PresentationError };
const int Fail = 5;
const string Blanks = " \t\n";
struct InStream {};
InStream inputStream, outputStream, answerStream;
int startChecking = 0;

// The library's inner layers.
int platform = 1;
struct arithmetic {};
int cp866 = 0;
struct Cp866Text {};
int cp866_detail = 0;
int internal = 0;

#if defined(_WIN32)
// Words that <windows.h> defines as macros.
int far, near, ERROR, IN, OUT, DELETE, ABSOLUTE;
struct interface {};
#endif

int main(int argc, char** argv) {
    namespace cl = checklib;
    cl::startChecking(argc, argv);
    cl::Real got = cl::outputStream.readReal();
    cl::Real expected = cl::answerStream.readReal();
    Real mine{1.0};
    vector<int> used{Ok, Fail, static_cast<int>(Blanks.size()), startChecking, platform, cp866};
    if (mine.value != 1.0 || used.size() != 6) cl::finishCheck(cl::Fail, "the checker's own names");
    cl::finishCheck(cl::realDistance(got, expected) < 1e-6_real ? cl::Ok : cl::WrongAnswer, "");
}
