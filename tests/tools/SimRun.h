// Runs the simulator's program, or another, with arguments and collects its exit status and outputs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {

struct ProgramRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// A path in the test folder of this process (tests run in parallel processes).
inline std::string TestPath(const std::string& name) {
    return testing::TempDir() + "quorvane_sim_" + std::to_string(getpid()) + "_" + name;
}

inline std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `arguments` are pasted into a shell command line after the program's path.
inline ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    const std::string out = TestPath("out.txt");
    const std::string err = TestPath("err.txt");
    const std::string command = "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = FileText(out);
    run.Err = FileText(err);
    return run;
}

inline ProgramRun RunSimProgram(const std::string& arguments) {
    return RunProgram(QUORVANE_SIM_PATH, arguments);
}

// Writes `text` into a file of the test folder and returns its path.
inline std::string WriteTestFile(const std::string& name, const std::string& text) {
    const std::string path = TestPath(name);
    std::ofstream(path) << text;
    return path;
}

} // namespace quorvane
