// R: one step of unsigned 16-bit arithmetic.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Arithmetic, Operators) {
    CheckAll({
        {"R 5 /W3", "8", 8},
        {"RE 5 /W3", "2", 2},
        {"R \"-\" 3 /W5", "65534", 254},
        {"RE \"-\" 3 /W5", "65534", 254},
        {"R \"+\" 65535 /W2", "1", 1},
        {"R \"/\" 17 /W5", "3", 3},
        {"R \"/\" 7 /W0", "7", 7},
        {"R \"!\" 7 /W0", "7", 7},
        {"R \"!\" 17 /W5", "2", 2},
        {"R \"&\" 12 /W10", "8", 8},
        {"R \"#\" 12 /W10", "14", 14},
        {"R \"^\" 12 /W10", "6", 6},
        {"R \"~\" 0", "65535", 255},
        {"R \"~\"", "65535", 255},
        {"R \"~\" 5 /W9", "65530", 250},
        {"R \"=\" 3 /W5", "0", 0},
        {"R \"=\" 5 /W5", "1", 1},
        {"R \"=\" 7 /W5", "2", 2},
        {"R \"=\" 65535 /W1", "2", 2},  // unsigned
        {"R \"*\" 300 /W300", "90000", 144},
        {"R \"*\" 1000 /W1000", "*", 64},
        {"R \"*\" 1000 /W1000 /H", "F4240", 64},
        {"R \"*\" 65535 /W65535", "*", 1},
        {"R \"*\" 65535 /W65535 /H", "FFFE0001", 1},
    });
}

TEST(Arithmetic, OperandsAndDelivery) {
    CheckAll({
        {"R \"+\" #A /W1 /A", "B", 66},
        {"R #a /W#A /A5", "\xA2", 162},  // any /A value gives one character
        {"R \"-\" #C /W2 /A", "A", 65},
        {"R \"+\" $FF /W1", "256", 0},
        {"R \"+\" $FF /W1 /H", "100", 0},
        {"R 65536 /W65537", "1", 1},  // numbers wrap at 16 bits
        {"R 12abc /W1", "13", 13},
        {"R /W7", "7", 7},
        {"R 7 /W", "7", 7},  // /W without a number is 0 under R
        {"R \"+-\" 9 /W4", "13", 13},
        {"RE \"+-\" 9 /W4", "5", 5},
        {"R \"x\" 9 /W4", "13", 13},
        {"R \"\" 9 /W4", "13", 13},
        {"RE \"\" 9 /W4", "5", 5},
        {"RE \"*\" 9 /W4", "36", 36},  // E changes only the addition
    });
}

TEST(Arithmetic, NoOperands) {
    const char* ops[] = {"+", "-", "*", "/", "!", "&", "#", "^"};
    for (const char* op : ops) CheckAll({{(std::string("R \"") + op + "\"").c_str(), "0", 0}});
    CheckAll({{"R \"~\"", "65535", 255}, {"R \"=\"", "1", 1}, {"R", "0", 0}, {"RE", "0", 0}});
}

}  // namespace
