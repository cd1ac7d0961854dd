// kavitron sweep --slurm on a real one-node Slurm cluster started here from the
// system's munged, slurmctld and slurmd, all its state in a scratch folder: the job
// array gives the local table, only the missing cases are submitted again, Ctrl-C
// cancels, a watcher killed and started again finds its array, and a detached array
// is followed with --status.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "study/sweep_fixture.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string output(const std::string& command) {
  std::string text;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[256];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    pclose(p);
  }
  return text;
}

// A daemon's parent is init, which in a container may never reap it: a zombie has ended.
bool running(pid_t pid) {
  if (kill(pid, 0) != 0) return false;
  const std::string stat = test::readFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

// The daemons of a cluster, stopped by the pids they wrote.
class SlurmCluster {
 public:
  explicit SlurmCluster(const fs::path& dir) : dir_(dir) {}
  ~SlurmCluster() {
    for (const char* name : {"slurmd.pid", "slurmctld.pid", "munged.pid"}) {
      std::ifstream in(dir_ / name);
      pid_t pid = 0;
      if (!(in >> pid) || pid <= 1) continue;
      kill(pid, SIGTERM);
      for (int k = 0; k < 100 && running(pid); ++k) std::this_thread::sleep_for(20ms);
    }
    unsetenv("SLURM_CONF");
  }
  SlurmCluster(const SlurmCluster&) = delete;
  SlurmCluster& operator=(const SlurmCluster&) = delete;

  // Empty when the node is up and idle, else why not.
  std::string start() {
    for (const char* p : {"/usr/sbin/munged", "/usr/sbin/slurmctld", "/usr/sbin/slurmd", "/usr/bin/sbatch"})
      if (access(p, X_OK) != 0) return std::string(p) + " is not installed (scripts/install-deps)";
    if (geteuid() != 0) return "the daemons need root";
    fs::create_directories(dir_ / "state");
    fs::create_directories(dir_ / "spool");
    const std::string d = dir_.string();
    const std::string munged = "/usr/sbin/munged --force --socket=" + d + "/munge.socket --pid-file=" + d +
                               "/munged.pid --log-file=" + d + "/munged.log --seed-file=" + d + "/munged.seed";
    if (std::system(munged.c_str()) != 0) return "munged did not start";
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // Ports of their own, away from the defaults and from another run's.
    const int port = 20000 + static_cast<int>(getpid() % 20000) * 2;
    std::ofstream conf(dir_ / "slurm.conf");
    conf << "ClusterName=kavtest\nSlurmctldHost=" << host << "\nSlurmUser=root\nSlurmctldPort=" << port
         << "\nSlurmdPort=" << port + 1 << "\nAuthType=auth/munge\nAuthInfo=socket=" << d << "/munge.socket\n"
         << "StateSaveLocation=" << d << "/state\nSlurmdSpoolDir=" << d << "/spool\n"
         << "SlurmctldPidFile=" << d << "/slurmctld.pid\nSlurmdPidFile=" << d << "/slurmd.pid\n"
         << "SlurmctldLogFile=" << d << "/slurmctld.log\nSlurmdLogFile=" << d << "/slurmd.log\n"
         << "ProctrackType=proctrack/linuxproc\nTaskPlugin=task/none\nSchedulerType=sched/backfill\n"
         << "SelectType=select/cons_tres\nSelectTypeParameters=CR_Core\nReturnToService=2\nMpiDefault=none\n"
         << "JobCompType=jobcomp/none\nJobAcctGatherType=jobacct_gather/none\n"
         << "AccountingStorageType=accounting_storage/none\n"
         << "NodeName=" << host << " CPUs=" << std::thread::hardware_concurrency() << " State=UNKNOWN\n"
         << "PartitionName=debug Nodes=ALL Default=YES MaxTime=INFINITE State=UP\n";
    conf.close();
    setenv("SLURM_CONF", (dir_ / "slurm.conf").c_str(), 1);
    if (std::system(("/usr/sbin/slurmctld -f " + d + "/slurm.conf").c_str()) != 0) return "slurmctld did not start";
    if (std::system(("/usr/sbin/slurmd -f " + d + "/slurm.conf").c_str()) != 0) return "slurmd did not start";
    for (int k = 0; k < 150; ++k) {
      if (output("sinfo --noheader --format=%T 2>/dev/null").rfind("idle", 0) == 0) return "";
      std::this_thread::sleep_for(100ms);
    }
    return "the node did not come up: see " + d + "/slurmctld.log";
  }

 private:
  fs::path dir_;
};

// The table without the wall times, which differ from run to run, and without the
// tries when a case ran more often in one study than in the other.
std::string tableWithoutTimes(const fs::path& csv, bool tries = true) {
  std::string text;
  std::vector<size_t> times;
  for (const std::vector<std::string>& row : test::csvRows(test::readFile(csv))) {
    if (times.empty())
      for (size_t k = 0; k < row.size(); ++k)
        if (row[k] == "wall_time_s" || row[k] == "wall_s" || (!tries && row[k] == "tries")) times.push_back(k);
    for (size_t k = 0; k < row.size(); ++k)
      if (std::find(times.begin(), times.end(), k) == times.end()) text += row[k] + ",";
    text += "\n";
  }
  return text;
}

class SweepSlurm : public ::testing::Test {
 protected:
  test::ScratchDir scratch;
  fs::path study(const char* name, const std::vector<std::pair<int, std::string>>& edits = {}) {
    const fs::path dir = scratch.path() / name;
    fs::create_directory(dir);
    test::writeLines(dir / "PROB.INP", test::smallProblem(edits));
    return dir;
  }
  std::string err() { return test::readFile(scratch.path() / "err.txt"); }
  pid_t start(std::vector<std::string> args) {
    return test::startKavitron(args, (scratch.path() / "err.txt").string());
  }
};

// One cluster for every step: it takes seconds to come up.
TEST_F(SweepSlurm, JobArraysAsTheLocalPoolWatchedAgainAndDetached) {
  SlurmCluster cluster(scratch.path() / "cluster");
  const std::string why = cluster.start();
  if (!why.empty()) GTEST_SKIP() << "no Slurm cluster here: " << why;

  study("cluster-study");
  study("local-study");
  const std::string values = " RENUM=100,400 NPTX=8:12:2";
  // The sweep's own options may follow --slurm: the table is the sweep's, not sbatch's.
  test::RunResult r = test::runKavitron(scratch.path(), "sweep -C cluster-study" + values +
                                                            " --slurm --table c.csv --sbatch '--job-name=kavtest'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(": 6 tasks\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("] NPTX=12,RENUM=400: converged, "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\n6 cases: 6 converged, 0 at the iteration limit, 0 diverged, 0 failed\n"), std::string::npos)
      << r.err;
  r = test::runKavitron(scratch.path(), "sweep -C local-study" + values + " --jobs 6 --table l.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string local = tableWithoutTimes(scratch.path() / "l.csv");
  EXPECT_EQ(tableWithoutTimes(scratch.path() / "c.csv"), local);
  EXPECT_NE(local.find("400,12,converged"), std::string::npos) << local;

  // Only the missing case is submitted again; the sbatch options after a final --slurm --.
  fs::remove(scratch.path() / "cluster-study" / "NPTX=10,RENUM=400" / "summary.json");
  r = test::runKavitron(scratch.path(),
                        "sweep -C cluster-study" + values + " --table c.csv --slurm -- --job-name=kavtest");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(": 1 tasks\n"), std::string::npos) << r.err;
  EXPECT_EQ(tableWithoutTimes(scratch.path() / "c.csv", false), tableWithoutTimes(scratch.path() / "l.csv", false));

  // Ctrl-C while a task runs: the array is cancelled, the finished case kept.
  const fs::path slow = study("slow-study", {{53, "1.0E-30"}});  // never converges
  pid_t pid = start({"sweep", "-C", slow.string(), "MAXIT=5,1000000", "--slurm"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] {
    return fs::exists(slow / "MAXIT=5/summary.json") && fs::exists(slow / "MAXIT=1000000/errors.log");
  }, 30s));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(test::interrupt(pid), 130) << err();
  auto rows = test::csvRows(test::readFile(slow / "sweep.csv"));
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1][1], "iteration_limit");
  EXPECT_NE(rows[2][1], "iteration_limit");  // stopped: pending, or interrupted if it heard the signal
  EXPECT_EQ(output("squeue --noheader"), "");

  // The watcher killed: started again, it finds the array still running and submits
  // none; a sweep of other options is refused while the array runs.
  pid = start({"sweep", "-C", slow.string(), "MAXIT=1000000", "--slurm"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] { return output("squeue --noheader --states R").size() > 0; }, 30s));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::string job = output("squeue --noheader --format %A");
  ASSERT_FALSE(job.empty());
  job.pop_back();
  r = test::runKavitron(scratch.path(), "sweep -C slow-study --slurm MAXIT=1000000 -- --scheme central");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: " + (slow / "sweep.json").string() + ": the Slurm job array " + job +
                       " of an earlier sweep of this study is still in the queue; wait for it, or cancel it (scancel " +
                       job + ")\n");
  pid = start({"sweep", "-C", slow.string(), "MAXIT=1000000", "--slurm"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] { return err().find("watching it") != std::string::npos; }, 20s)) << err();
  EXPECT_NE(err().find("The job array " + job + " of this study is still in the queue: nothing submitted; watching it"),
            std::string::npos)
      << err();
  EXPECT_EQ(output("squeue --noheader --format %A"), job + "\n");
  r = test::runKavitron(scratch.path(), "sweep -C slow-study MAXIT=1000000 --slurm");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("another sweep of this study is running"), std::string::npos) << r.err;
  EXPECT_EQ(test::interrupt(pid), 130) << err();
  EXPECT_EQ(output("squeue --noheader"), "");

  // Detached: submitted and returned; --status follows the array; the same sweep again
  // collects the table.
  const fs::path later = study("detached-study");
  r = test::runKavitron(scratch.path(), "sweep -C detached-study NPTX=8,10 --slurm --detach");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Submitted job array "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" --status` says where it stands"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(later / "sweep.csv"));
  r = test::runKavitron(scratch.path(), "sweep -C detached-study --status");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("2 cases: ", 0), 0U) << r.out;
  EXPECT_NE(r.out.find("; Slurm job array "), std::string::npos) << r.out;
  ASSERT_TRUE(test::waitUntil([&] { return output("squeue --noheader").empty(); }, 30s));
  r = test::runKavitron(scratch.path(), "sweep -C detached-study --status");
  EXPECT_NE(r.out.find("2 cases: 2 converged, 0 at the iteration limit, 0 diverged, 0 failed; Slurm job array "),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(": no task left in the queue\n"), std::string::npos) << r.out;
  r = test::runKavitron(scratch.path(), "sweep -C detached-study NPTX=8,10 --slurm");
  EXPECT_EQ(r.status, 0) << r.err;
  rows = test::csvRows(test::readFile(later / "sweep.csv"));
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1][1], "converged");

  // A grid study as a job array: the same summary as on the local pool.
  study("grids-cluster");
  study("grids-local");
  r = test::runKavitron(scratch.path(), "converge -C grids-cluster --slurm --grids 12,24,50 --table g.csv --plot g.png "
                                        "-- --grid uniform");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(": 3 tasks\n"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(scratch.path() / "g.csv"));
  EXPECT_TRUE(fs::exists(scratch.path() / "g.png"));
  r = test::runKavitron(scratch.path(), "converge -C grids-local --grids 12,24,50 -- --grid uniform");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto quantities = [&](const char* dir) {
    return nlohmann::json::parse(test::readFile(scratch.path() / dir / "converge.json"))["quantities"];
  };
  EXPECT_EQ(quantities("grids-cluster"), quantities("grids-local"));
  EXPECT_TRUE(quantities("grids-cluster")["psi_min"]["order"].is_number());
}

}  // namespace
}  // namespace kav
