// # and #E: where a text stands in the quoted argument, or the text beside it.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Search, Positions) {
    CheckAll({
        {"# \"hello world\" 'o'", "5", 5},
        {"# \"hello world\" 'o' /X", "8", 8},
        {"# \"hello world\" 'o' /W5", "8", 8},
        {"# \"hello world\" 'o' /W4", "5", 5},  // the start itself is a candidate
        {"# \"hello world\" 'o' /X /W4", "5", 5},
        {"# \"hello world\" 'o' /X /W3", "8", 8},
        {"# \"hello world\" 'ld' /X /W1", "10", 10},  // a match may reach into the skipped part
        {"# \"hello world\" 'world'", "7", 7},
        {"# \"hello world\" 'world' /X", "7", 7},
        {"# \"hello world\" 'o w'", "5", 5},
        {"# \"hello world\" 'o' /H /X", "8", 8},
        {"# \"aaa\" 'aa'", "1", 1},
        {"# \"aaa\" 'aa' /X", "2", 2},
        {"# \"hello world\"", "11", 11},
        {"#E \"hello world\"", "11", 11},
        {"#", "0", 0},
        {"# \"\"", "0", 0},
        {"# \"hello world\" ''", "11", 11},  // an empty text: the length
        {"# \"abc\" 'abcd'", "0", 0},
        {"# \"abc\" 'c' /W3", "0", 0},
        {"# \"abc\" 'c' /W2", "3", 3},
        {"# \"abc\" 'bc' /W2", "0", 0},
        {"# \"abc\" 'c' /X /W1", "0", 0},
        {"# \"abc\" 'x'", "0", 0},
        {"# \"Hello\" 'h'", "0", 0},  // exact comparison
        {"# \"\" 'a'", "0", 0},
        {"# 'a'", "0", 0},
        {"# \"it's\" 'it''s'", "0", 0},  // '' is two characters of the text
        {"# \"it''s\" 'it''s'", "1", 1},
    });
}

TEST(Search, TextBesideTheMatch) {
    CheckAll({
        {"#E \"hello world\" ' '", "hello", 5},
        {"#E \"c:\\dos\\x.bat\" '\\' /X", "x.bat", 5},
        {"#E \"c:\\dos\\x.bat\" '\\'", "c:", 2},
        {"#E \"hello world\" 'wor' /X", "orld", 4},
        {"#E \"hello world\" 'o' /W2", "ll", 2},  // from the starting point
        {"#E \"abc\" 'a'", "<absent>", 0},
        {"#E \"abc\" 'c' /X", "<absent>", 0},
        {"#E \"abc\" 'x'", "0", 0},
        {"#E \"x = 1\" '='", "x ", 2},
        {"#E \"x = 1\" '=' /TR", "x", 1},
        {"#E \"a = 1\" '=' /X /TL", "1", 1},
        {"#E \"a = 1\" '=' /X /U", "\xFF" "1", 2},
    });
}

// The search never looks beyond the quoted argument, also for a match that
// the tail behind it would complete.
TEST(Search, StaysInsideTheQuotedArgument) {
    CheckAll({
        {"# \"ab\" 'b\"'", "0", 0},
        {"# \"ab\" 'b\"' /X", "0", 0},
        {"# \"xab\" 'b\" ''b' /X", "0", 0},
    });
}

}  // namespace
