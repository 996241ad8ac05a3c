// The suite as a packager installs it: staged under DESTDIR, then moved
// somewhere else, as a package manager or a user moving the tree would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/shell_command.h"

namespace {

namespace fs = std::filesystem;
using shell_command::Outcome;

// Standard error joins the output.
Outcome run(const std::string& command) { return shell_command::run(command + " 2>&1"); }

std::vector<std::string> run_names() {
  std::vector<std::string> names;
  std::istringstream list(TAVEMONT_RUN_NAME_LIST);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

// Every file and link under root, by its path from root.
std::vector<std::string> installed_files(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory() || entry.is_symlink()) files.push_back(entry.path().lexically_relative(root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// One test, so that no two installs from the build tree run at once (each
// writes the build's install manifest).
TEST(Install, AStagedAndMovedInstallHoldsItsFilesAndReplaysEveryRoadAsTheBuildTreeDoes) {
  const fs::path root = fs::path(::testing::TempDir()) / ("tavemont_install_test_" + std::to_string(::getpid()));
  const fs::path tree = root / "moved";
  fs::remove_all(root);
  const Outcome install = run("DESTDIR='" + (root / "stage").string() + "' '" TAVEMONT_CMAKE "' --install '" +
                              std::string(TAVEMONT_BUILD_DIR) + "' --prefix /opt/tavemont");
  ASSERT_EQ(install.status, 0) << install.output;
  fs::rename(root / "stage" / "opt" / "tavemont", tree);
  fs::remove_all(root / "stage");

  // The binary alone in bin/; the links and the data file in the program folder.
  const fs::path folder = TAVEMONT_INSTALL_PROGRAM_DIR;
  std::vector<std::string> expected = {(fs::path(TAVEMONT_INSTALL_BINDIR) / "tavemont").string(),
                                       (folder / "GLYF_SET.DAT").string()};
  for (const std::string& name : run_names()) expected.push_back((folder / name).string());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(installed_files(tree), expected);
  // Each link leads to the binary by a relative path, so it survived the move.
  const fs::path binary = tree / TAVEMONT_INSTALL_BINDIR / "tavemont";
  for (const std::string& name : run_names()) {
    const fs::path link = tree / folder / name;
    ASSERT_TRUE(fs::is_symlink(link)) << name;
    EXPECT_TRUE(fs::read_symlink(link).is_relative()) << name;
    EXPECT_EQ(fs::canonical(link), fs::canonical(binary)) << name;
  }

  // Every road, with an expected output or not, gives the same output and
  // status through the moved tree's binary as through the build tree's;
  // bufsim's roads need the glyph file from the program folder.
  const std::string built = shell_command::bin_dir() + "/tavemont";
  int roads = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TAVEMONT_SOURCE_DIR) / "tests" / "replays")) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string road = " --replay '" + entry.path().string() + "'";
    const Outcome from_install = run("'" + binary.string() + "'" + road);
    const Outcome from_build = run("'" + built + "'" + road);
    EXPECT_EQ(from_install.status, from_build.status);
    EXPECT_EQ(from_install.output, from_build.output);
    EXPECT_EQ(from_install.output.find("not found"), std::string::npos) << from_install.output;
    ++roads;
  }
  EXPECT_GE(roads, 5);
  fs::remove_all(root);
}

}  // namespace
