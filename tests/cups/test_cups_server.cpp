/*
 * Runs a private CUPS scheduler for the life of the object. The constructor builds a temporary
 * tree with lp-owned working folders and writes the configuration, a pass-through filter and a
 * PPD. It then starts cupsd on a free loopback port and waits until it answers. Any failing step
 * sets Problem() and returns early, leaving the later steps undone. AddQueue and WaitForJob drive
 * the scheduler with the command-line tools through Run, and the destructor stops it by process id
 * and deletes the tree.
 */
#include "cups/test_cups_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/port_listener.h"
#include "support/wait_until.h"

namespace velmar {

namespace {

// The unnamed stream is closed at the end of the statement, so the text is complete before the
// mode is set; failures to open, write or chmod are ignored.
void Write(const std::string& path, const std::string& text, mode_t mode) {
  std::ofstream(path) << text;
  ::chmod(path.c_str(), mode);
}

}  // namespace

TestCupsServer::TestCupsServer() {
  if (::geteuid() != 0) {
    problem_ = "the scheduler needs root";
    return;
  }
  const passwd* lp = ::getpwnam("lp");
  if (!lp || !std::filesystem::exists("/usr/sbin/cupsd")) {
    problem_ = "no cupsd or no user lp";
    return;
  }
  char pattern[] = "/tmp/velmar-cups-XXXXXX";
  if (!::mkdtemp(pattern)) {
    problem_ = "no temporary folder";
    return;
  }
  // mkdtemp makes the folder 0700; the next line opens it to 0755 so the lp user can reach the
  // folders inside.
  dir_ = pattern;
  ::chmod(dir_.c_str(), 0755);
  // The scheduler writes into these after dropping to lp, so each one is handed to lp; a failed
  // chown still leaves dir_ set for the destructor to remove.
  for (const char* sub : {"spool", "cache", "state", "log", "out"}) {
    const std::string path = dir_ + "/" + sub;
    std::filesystem::create_directory(path);
    if (::chown(path.c_str(), lp->pw_uid, lp->pw_gid) != 0) {
      problem_ = "cannot give " + path + " to lp";
      return;
    }
  }
  std::filesystem::create_directory(dir_ + "/bin");
  ::chmod((dir_ + "/bin").c_str(), 0755);
  output_ = dir_ + "/out/job.pdf";
  Write(dir_ + "/cups-files.conf",
        "ServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
            "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/spool\nErrorLog " + dir_ +
            "/log/error_log\nAccessLog " + dir_ + "/log/access_log\nPageLog " + dir_ +
            "/log/page_log\nFileDevice Yes\nUser lp\nGroup lp\nSandboxing Relaxed\n",
        0644);
  // The sixth filter argument, when given, names the job file, otherwise the job comes on standard
  // input; either way it is copied out unchanged.
  Write(dir_ + "/bin/passthru", "#!/bin/sh\nif [ -n \"$6\" ]; then cat \"$6\"; else cat; fi\n",
        0755);
  // The cupsFilter2 line sends a submitted PDF through the pass-through filter at cost 0, so the
  // file device receives the PDF as it was sent.
  Write(dir_ + "/test.ppd",
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"VTEST.PPD\"\n"
        "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test Printer\"\n"
        "*ShortNickName: \"Test Printer\"\n*NickName: \"Test Printer\"\n"
        "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
        "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
        "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
        "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 " +
            dir_ +
            "/bin/passthru\"\n"
            "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
            "*DefaultPageSize: Letter\n"
            "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
            "*PageSize Legal/US Legal: \"<</PageSize[612 1008]>>setpagedevice\"\n"
            "*CloseUI: *PageSize\n"
            "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
            "*DefaultPageRegion: Letter\n"
            "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
            "*PageRegion Legal/US Legal: \"<</PageSize[612 1008]>>setpagedevice\"\n"
            "*CloseUI: *PageRegion\n"
            "*DefaultImageableArea: Letter\n"
            "*ImageableArea Letter/US Letter: \"12 12 600 780\"\n"
            "*ImageableArea Legal/US Legal: \"12 12 600 996\"\n"
            "*DefaultPaperDimension: Letter\n"
            "*PaperDimension Letter/US Letter: \"612 792\"\n"
            "*PaperDimension Legal/US Legal: \"612 1008\"\n",
        0644);
  // The port picked may be taken before the scheduler binds it (it then ends, or another
  // process listens there): it starts again at another port, never talking to whoever holds it.
  for (int attempt = 0; attempt < testing::kPortAttempts && pid_ < 0; ++attempt) {
    port_ = testing::FreePort();
    // Each attempt rewrites cupsd.conf for the new port; access is open on / and /admin so lpadmin
    // works without authentication.
    Write(dir_ + "/cupsd.conf",
          "Listen 127.0.0.1:" + std::to_string(port_) +
              "\nLogLevel warn\nDefaultAuthType None\nWebInterface No\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n",
          0644);
    pid_ = ::fork();
    // -f keeps cupsd in the foreground, so this process id is the scheduler itself and can be
    // signalled and reaped; _exit(127) ends a child whose exec failed without running the parent's
    // cleanup.
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string c = dir_ + "/cupsd.conf", s = dir_ + "/cups-files.conf";
      ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", c.c_str(), "-s", s.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0) {
      problem_ = "the scheduler could not be started";
      return;
    }
    testing::PortListener listener = testing::PortListener::kNobody;
    bool ended = false;
    // Polls until something listens on the port or the child has ended; waitpid with WNOHANG reaps
    // a child that ended.
    testing::WaitUntil([&] {
      listener = testing::ListenerOn(port_, pid_);
      int status = 0;
      ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
      return listener != testing::PortListener::kNobody || ended;
    });
    // Only a listener reported as this very process counts; otherwise a still-running child is
    // stopped and reaped, and pid_ = -1 makes the loop try another port.
    if (listener != testing::PortListener::kProcess || ended) {
      if (!ended) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
      }
      pid_ = -1;
    }
  }
  if (pid_ < 0) {
    problem_ = "the scheduler did not listen";
    return;
  }
  if (!testing::WaitUntil(
          [&] { return Run("lpstat -r").find("scheduler is running") != std::string::npos; })) {
    problem_ = "the scheduler did not start";
  }
}

TestCupsServer::~TestCupsServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  // The error_code keeps a failed removal from throwing out of the destructor.
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

std::string TestCupsServer::Run(const std::string& command) const {
  // Setting CUPS_SERVER for this one command points the tools at this scheduler; 2>&1 keeps their
  // errors in the returned text, and a failed popen gives an empty string.
  const std::string line = "CUPS_SERVER=" + Address() + " " + command + " 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(line.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      output += buffer;
    }
    ::pclose(pipe);
  }
  return output;
}

bool TestCupsServer::AddQueue(const std::string& name) {
  // lpadmin's own output is ignored; success is judged only by lpstat listing the name.
  Run("lpadmin -p " + name + " -E -v file://" + output_ + " -P " + dir_ + "/test.ppd");
  return Run("lpstat -p " + name).find(name) != std::string::npos;
}

bool TestCupsServer::WaitForJob() const {
  return testing::WaitUntil([&] {
    std::error_code ec;
    // An empty lpstat -o means no job is pending. With an error_code, file_size returns the
    // largest uintmax_t on failure, which would pass the size test, so !ec is also required.
    return Run("lpstat -o").empty() && std::filesystem::file_size(output_, ec) > 0 && !ec;
  });
}

}  // namespace velmar
