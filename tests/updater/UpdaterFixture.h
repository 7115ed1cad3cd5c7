#pragma once

#include "TestServer.h"
#include "../update-core/ZipCraft.h"

#include "update-core/Bytes.h"
#include "update-core/UpdateManifest.h"
#include "updater/Updater.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cartolo::test {

namespace fs = std::filesystem;

std::string readBytes(const fs::path &file);
void writeBytes(const fs::path &file, const std::string &bytes);

// Every folder, file and link below root with its mode, content digest or
// target: equal texts mean byte-for-byte equal trees.
std::string treeHash(const fs::path &root);

// Runs a program, waits, returns its exit status (-1 when it could not run).
int runProgram(std::vector<std::string> args, const std::vector<std::string> &extraEnvironment = {});

// Releases made once per test program by cartolo-release, with the update
// host as their executable: build 1 ("1.0") and build 2 ("2.0") signed with
// the release key, and build 2 signed with another key.
struct Releases {
    fs::path root;
    fs::path keyFile, otherKeyFile;
    Bytes privateKey, otherPrivateKey;
    std::string publicKey; // Base64
    fs::path v1, v2, foreign; // folders holding Cartolo.app, Cartolo-N.zip, latest.json
    std::string zip1, zip2;

    static const Releases &get();
    // The zip entries of build 2's bundle, for archives crafted around it.
    std::vector<ZipEntry> v2Entries() const;
};

// A manifest for an archive, signed with the release key unless told otherwise.
UpdateManifest signedManifest(const std::string &zip, std::int64_t build, const std::string &version = "2.0",
                              const Bytes *key = nullptr);

// One installed copy at build 1, its data home, and an Updater for it.
class UpdaterTest : public ::testing::Test {
protected:
    fs::path dir;
    fs::path bundle;   // dir/install/Cartolo.app
    fs::path dataHome; // dir/data
    std::string installedHash;
    std::vector<QString> alerts;

    void SetUp() override;
    void TearDown() override;

    Updater::Environment environment() const;
    std::unique_ptr<Updater> makeUpdater(Updater::Environment env);
    std::unique_ptr<Updater> makeUpdater() { return makeUpdater(environment()); }

    // "Check for Updates…" against a server, until its alert shows.
    void checkByHand(Updater &updater, const std::string &server);
    // The longest the GUI thread went without running its event loop during
    // the last checkByHand, in milliseconds.
    qint64 longestStall = 0;

    // A server that publishes this manifest and archive as build N.
    static TestServer::Handler publishing(const UpdateManifest &manifest, const std::string &zip);

    // The safe outcome of a refused update: the message, nothing installed,
    // nothing installable, and the staging gone after the next start.
    void expectRefused(std::unique_ptr<Updater> updater, const std::string &message, bool prefixOnly = false);
};

bool waitFor(const std::function<bool()> &done, int milliseconds = 60000);

} // namespace cartolo::test
