// Small helpers for tests that run RUK on the simulated PC.
#ifndef RUK_TESTS_HOST_SIM_TEST_H
#define RUK_TESTS_HOST_SIM_TEST_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/machine.h"

// A machine whose run counter is set, so that no banner shows for a while.
inline sim::Config Quiet(sim::Config config = sim::Config()) {
    config.environment.push_back("r$$=1");
    return config;
}

// The value of a variable in a list of environment strings, or "<absent>".
inline std::string Value(const std::vector<std::string>& strings, const std::string& name) {
    for (const std::string& s : strings)
        if (s.compare(0, name.size() + 1, name + "=") == 0) return s.substr(name.size() + 1);
    return "<absent>";
}

inline std::string Var(const sim::Machine& m, const std::string& name = "RUK") {
    return Value(m.Environment(), name);
}

// One run and what it must leave: the exit code and the value of RUK.
struct RunCase {
    const char* args;
    const char* result;
    int exitCode;
};

inline void Check(sim::Machine& m, const RunCase& c) {
    EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
    EXPECT_EQ(Var(m), c.result) << c.args;
}

// Each case on a fresh machine of this configuration.
inline void CheckAll(const std::vector<RunCase>& cases, const sim::Config& config = Quiet()) {
    for (const RunCase& c : cases) {
        sim::Machine m(config);
        Check(m, c);
    }
}

#endif
