// The command lines of the simulator and the table server: --help and --version answer on the
// standard output with the exit status 0, a wrong command line is refused with the reason and the
// usage on the standard error and the exit status 2.
#include "SimRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

struct CommandLineCase {
    const char* Program;
    std::string Arguments;
    int Status;
    bool OnStandardOutput; // else on the standard error, the standard output left empty
    std::vector<std::string> Words;
};

TEST(ProgramCommandLine, HelpVersionAndWrongOptionsAnswerWithTheirStatus) {
    const std::string version = std::string(" ") + QUORVANE_VERSION + "\n";
    const CommandLineCase cases[] = {
        {QUORVANE_SERVER_PATH,
         "--help",
         0,
         true,
         {"--port <N>", "--trust-origin", "--shards <LIST>", "--test-seed", "--version"}},
        {QUORVANE_SERVER_PATH, "--version", 0, true, {"quorvane-server" + version}},
        {QUORVANE_SERVER_PATH, "--frobnicate", 2, false, {"frobnicate", "--trust-origin <URL>"}},
        {QUORVANE_SERVER_PATH, "--port 65536", 2, false, {"--port", "65536", "--data <DIR>"}},
        {QUORVANE_SERVER_PATH, "--port", 2, false, {"Missing value", "--help"}},
        {QUORVANE_SERVER_PATH, "--listen 127.0.0.300", 2, false, {"\"127.0.0.300\"", "--per-address"}},
        {QUORVANE_SERVER_PATH, "--test-idle-ms 3600001", 2, false, {"3600001", "--tables-most"}},
        {QUORVANE_SERVER_PATH, "--port 0 stray", 2, false, {"stray", "--port"}},
        {QUORVANE_SERVER_PATH, "--shards R-A", 2, false, {"--shards", "\"R-A\"", "--tables-most"}},
        {QUORVANE_SERVER_PATH, "--shards A,O1", 2, false, {"\"O1\"", "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"}},
        {QUORVANE_SIM_PATH, "--help", 0, true, {"--deals FILE", "--random N", "--version"}},
        {QUORVANE_SIM_PATH, "--version", 0, true, {"quorvane-sim" + version}},
        {QUORVANE_SIM_PATH, "--random 5 --frobnicate", 2, false, {"frobnicate", "--deals FILE"}},
        {QUORVANE_SIM_PATH, "--random 5 --random 6", 2, false, {"--random is given twice", "--seed S"}},
        {QUORVANE_SIM_PATH, "--random 5 --deals x.txt", 2, false, {"two sources", "--journal FILE"}},
        {QUORVANE_SIM_PATH, "--random 5 --target 199", 2, false, {"--target 199", "--variant"}},
    };
    for (const CommandLineCase& command : cases) {
        SCOPED_TRACE(std::string(command.Program) + " " + command.Arguments);
        const ProgramRun run = RunProgram(command.Program, command.Arguments);
        EXPECT_EQ(run.Status, command.Status);
        const std::string& said = command.OnStandardOutput ? run.Out : run.Err;
        for (const std::string& word : command.Words)
            EXPECT_NE(said.find(word), std::string::npos) << "missing \"" << word << "\" in:\n" << said;
        EXPECT_EQ(command.OnStandardOutput ? run.Err : run.Out, "");
    }
}

} // namespace
} // namespace quorvane
