// The attacks of a hostile server, network or archive, one table per step of
// an update. Every row ends with the same safe outcome (expectRefused): the
// user reads the specific message, nothing is installed, the installed tree
// is byte-for-byte unchanged, and the next start removes the staging.

#include "UpdaterFixture.h"

#include "update-core/BundleArchive.h"
#include "update-core/UpdateSignature.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

using namespace cartolo;
using namespace cartolo::test;

namespace {

// The messages as the user reads them, compared in full unless a row asks for a prefix. This one
// names version 2.0, so a row that changes the version has to spell out its own text.
const char *notSigned = "Version 2.0 on the server isn't signed with the Cartolo key: not installing it";
const char *invalid = "The update server sent an invalid response";
const char *serverError = "The update server returned an error";
// Ends in a colon and a space because a detail from the network follows it. Rows with this
// message, or with noDownload, set prefixOnly.
const char *notResponding = "The update server isn't responding: ";
const char *mismatch = "The downloaded update doesn't match the signed one: discarding it";
const char *noDownload = "Couldn't download the update: ";
const char *notProvided = "The server didn't provide the update";
const char *noExtract = "Couldn't extract the update";
const char *damaged = "The app in the update is damaged (invalid code signature)";

// One complete update attempt: what the server does, and the message it must lead to. The name is
// a plain pointer and is not copied, so its text has to outlive the row.
struct Row {
    const char *name;
    TestServer::Handler server;
    std::string message;
    bool prefixOnly = false;
};

// The good manifest of build 2 as JSON, changed by edit after signing.
std::string editedManifest(const std::function<void(nlohmann::json &)> &edit)
{
    // The edit is made on the finished JSON, so the signature stays the one made for the original
    // fields. That is what separates these rows from tests that sign a changed manifest again.
    auto json = nlohmann::json::parse(signedManifest(Releases::get().zip2, 2).toJson());
    edit(json);
    return json.dump();
}

// Answers the manifest path with the given body and every other path with the genuine archive of
// build 2. If a bad manifest were accepted, the download would succeed, so a refusal has to come
// from the manifest itself. The arguments are captured by value because the handler runs after
// this function has returned.
TestServer::Handler manifestBody(std::string body, int status = 200, std::string type = "application/json")
{
    return [body, status, type](const Request &request, Connection &c) {
        if (request.path == "/latest.json")
            c.send(response(status, body, type));
        else
            c.send(response(200, Releases::get().zip2));
    };
}

// The good manifest, and this for the archive.
TestServer::Handler archive(std::function<void(Connection &)> send)
{
    // Built once, when the row is made. The manifest is genuine for build 2, so the update gets as
    // far as the download and the row tests only what send does with it.
    const std::string manifest = signedManifest(Releases::get().zip2, 2).toJson();
    return [manifest, send](const Request &request, Connection &c) {
        if (request.path == "/latest.json")
            c.send(response(200, manifest));
        else
            send(c);
    };
}

// Hands the raw bytes of a valid signature to change and encodes the result. The first 32 bytes
// are R and the last 32 are S.
std::string signatureWith(const std::function<void(Bytes &)> &change)
{
    Bytes bytes = *Base64::decode(signedManifest(Releases::get().zip2, 2).signature);
    change(bytes);
    return Base64::encode(bytes);
}

} // namespace

class UpdaterAttacks : public UpdaterTest {
protected:
    // Each row has its own server and updater but shares the installed bundle and data home with
    // the rows before it. That works because expectRefused checks that the bundle is unchanged and
    // the staging gone before the next row starts.
    void expectRow(const Row &row)
    {
        TestServer server(row.server);
        auto updater = makeUpdater();
        checkByHand(*updater, server.url());
        expectRefused(std::move(updater), row.message, row.prefixOnly);
        // checkByHand measures the longest gap between ticks of a 10 ms timer on this thread. A
        // second or more means that network, hashing or unpacking work blocked the event loop.
        EXPECT_LT(longestStall, 1000) << "the window stopped responding";
    }
};

// Bad signatures, fields changed after signing, known-bad signature shapes.
TEST_F(UpdaterAttacks, ManifestsNotSignedByTheKeyAreRefused)
{
    // Sets one key to any JSON value, text or number. Both arguments are captured by value, as the
    // edit runs after this lambda has returned.
    const auto field = [](const char *key, nlohmann::json value) {
        return [key, value](nlohmann::json &j) { j[key] = value; };
    };
    const Releases &r = Releases::get();
    // The expected message shows how far a manifest gets. Without a signature field it is
    // malformed and so invalid; with one of the wrong length, or one that is not Base64, it is
    // read but counts as not signed.
    const std::vector<Row> rows = {
        {"no signature", manifestBody(editedManifest([](auto &j) { j.erase("signature"); })), invalid},
        {"a signature of the wrong length", manifestBody(editedManifest(field("signature", Base64::encode(Bytes(63, 1))))), notSigned},
        {"a signature that is not Base64", manifestBody(editedManifest(field("signature", "not base64!"))), notSigned},
        {"another key's signature",
         manifestBody(signedManifest(r.zip2, 2, "2.0", &r.otherPrivateKey).toJson()), notSigned},
        {"an all-zero signature", manifestBody(editedManifest(field("signature", Base64::encode(Bytes(64, 0))))), notSigned},
        {"a non-canonical S (S + L)",
         manifestBody(editedManifest(field("signature", signatureWith([](Bytes &b) {
             // Stored lowest byte first, the same order as S, which is why the loop below adds
             // from index 0 upwards.
             static const std::uint8_t order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                                    0xa2, 0xde, 0xf9, 0xde, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
             unsigned carry = 0;
             for (int i = 0; i < 32; ++i) {
                 // Adds with carry, byte by byte: 0xff + 0xed is 0x1ec, so 0xec is stored and 1 is
                 // carried into the next byte. S then has another value that is equivalent modulo
                 // the order, and a verifier that does not check the range of S would accept it.
                 const unsigned sum = b[32 + i] + order[i] + carry;
                 b[32 + i] = std::uint8_t(sum);
                 carry = sum >> 8;
             }
         })))),
         notSigned},
        {"a small-order R with S = 0",
         manifestBody(editedManifest(field("signature", signatureWith([](Bytes &b) {
             // Clears all 64 bytes, which also makes S zero; the next line then gives R its only
             // nonzero byte.
             std::fill(b.begin(), b.end(), 0);
             b[0] = 1; // the neutral point
         })))),
         notSigned},
        {"version changed", manifestBody(editedManifest(field("version", "2.1"))), "Version 2.1 on the server isn't signed with the Cartolo key: not installing it"},
        {"build changed", manifestBody(editedManifest(field("build", 3))), notSigned},
        {"size changed", manifestBody(editedManifest(field("size", 12))), notSigned},
        {"sha256 changed", manifestBody(editedManifest(field("sha256", std::string(64, 'a')))), notSigned},
        {"minimumSystem changed", manifestBody(editedManifest(field("minimumSystem", "3.1"))), notSigned},
        {"notes changed", manifestBody(editedManifest(field("notes", "Install me"))), notSigned},
        {"notes removed", manifestBody(editedManifest([](auto &j) { j.erase("notes"); })), notSigned},
        {"a line feed inside the version", manifestBody(editedManifest(field("version", "2.0\n1"))),
         "Version 2.0\n1 on the server isn't signed with the Cartolo key: not installing it"},
        // The parser keeps one of the two values; the signature covers neither choice but the signed one.
        {"a duplicate build key",
         manifestBody([] {
             std::string s = signedManifest(Releases::get().zip2, 2).toJson();
             // The last character is the closing brace, so the second key goes in just before it
             // and the text ends in ,"build":3}. The JSON stays well formed, and only the
             // signature can give the change away.
             return s.insert(s.size() - 1, ",\"build\":3");
         }()),
         notSigned},
    };
    for (const Row &row : rows) {
        // All rows fail on the same lines of expectRow and expectRefused; the trace adds the row's
        // name to the failure.
        SCOPED_TRACE(row.name);
        expectRow(row);
    }
}

TEST_F(UpdaterAttacks, RollbackFreezeAndUnpublishedAreUpToDate)
{
    const Releases &r = Releases::get();
    // The same or an older build, validly signed; and an old manifest replayed
    // forever, which this format cannot tell from "nothing new".
    for (std::int64_t build : {1, 0, -1}) {
        SCOPED_TRACE(build);
        // The manifest is correctly signed, so the outcome rests on comparing builds and is "up to
        // date", not a refusal.
        TestServer server(publishing(signedManifest(r.zip1, build, "1.0"), r.zip1));
        auto updater = makeUpdater();
        checkByHand(*updater, server.url());
        EXPECT_EQ(alerts, std::vector<QString>{QStringLiteral("Cartolo 1.0 is up to date.")});
        EXPECT_EQ(updater->phase().kind, Updater::Phase::upToDate);
        // Exactly one request: the build is compared before any download starts.
        EXPECT_EQ(server.requests().size(), 1u) << "nothing but the manifest is fetched";
        EXPECT_EQ(treeHash(bundle), installedHash);
    }
    // A server with nothing published counts as up to date, unlike the 403 and 5xx answers in the
    // next test, which are reported as errors.
    TestServer none(files({}));
    auto updater = makeUpdater();
    checkByHand(*updater, none.url());
    EXPECT_EQ(updater->phase().kind, Updater::Phase::upToDate);
    // The request names the running version, the system and the build, here 1.0, Linux and 1.
    EXPECT_EQ(none.requests().at(0).headers.at("user-agent"), "Cartolo/1.0 (Linux; build 1)");
}

TEST_F(UpdaterAttacks, BrokenOrHostileManifestsAreRefused)
{
    const std::string good = signedManifest(Releases::get().zip2, 2).toJson();
    const auto withBuild = [&](const std::string &value) {
        std::string s = good;
        // The searched text is 9 characters long, which is the count replaced below:
        // withBuild("1.5") turns "build":2 into "build":1.5. It relies on toJson writing no space
        // after the colon; if the text were not found, replace would throw.
        const size_t at = s.find("\"build\":2");
        return s.replace(at, 9, "\"build\":" + value);
    };
    // Error statuses lead to serverError whatever the body says, and the rest to invalid. The
    // byte-order mark and the 10 MB of spaces stand before a good manifest, so those rows test
    // strictness and a size limit, not a bad field. 2^63 is one more than a signed 64-bit build
    // can hold, and 20000 open brackets would exhaust the stack of a parser that recurses without
    // a limit.
    const std::vector<Row> rows = {
        {"403", manifestBody("no", 403), serverError},
        {"500", manifestBody("oops", 500), serverError},
        {"503", manifestBody("later", 503), serverError},
        {"an HTML page with status 200", manifestBody("<html><body>Welcome</body></html>", 200, "text/html"), invalid},
        {"truncated JSON", manifestBody(good.substr(0, good.size() / 2)), invalid},
        {"junk", manifestBody("\x01\x02junk"), invalid},
        {"a byte-order mark", manifestBody("\xEF\xBB\xBF" + good), invalid},
        {"text that is not UTF-8", manifestBody(editedManifest([](auto &) {}).replace(12, 1, "\xff")), invalid},
        {"deep nesting", manifestBody(std::string(20000, '[') + std::string(20000, ']')), invalid},
        {"10 MB of whitespace", manifestBody(std::string(10 << 20, ' ') + good), invalid},
        {"build as text", manifestBody(withBuild("\"123\"")), invalid},
        {"build 1.5", manifestBody(withBuild("1.5")), invalid},
        {"build 2^63", manifestBody(withBuild("9223372036854775808")), invalid},
        {"build 1e308", manifestBody(withBuild("1e308")), invalid},
        {"build null", manifestBody(withBuild("null")), invalid},
        {"an endless chunked manifest",
         [](const Request &, Connection &c) {
             c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             // Chunk lengths are hexadecimal: 1000 is 4096, the number of spaces that follow. No
             // final zero-length chunk is sent, so the response never ends by itself.
             const std::string chunk = "1000\r\n" + std::string(4096, ' ') + "\r\n";
             // Goes on until a send fails or the server is stopping, so the client has to be the
             // one that gives up.
             while (c.send(chunk) && !c.stopping()) {
             }
         },
         invalid},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRow(row);
    }
}

TEST_F(UpdaterAttacks, SlowSilentAndRedirectingServersAreAbandoned)
{
    // Has a manifest to offer, but over a certificate that no authority has signed, so the
    // connection must fail before the manifest is read.
    TestServer tls(files({{"/latest.json", "{}"}}), /*https=*/true);
    DeafPort deaf;
    // expectRow starts an ordinary server for each row, so other targets such as the deaf port or
    // the https server are reached by a redirect from it.
    const auto redirect = [](std::string location) {
        return [location](const Request &, Connection &c) {
            c.send(response(302, "", "text/plain", "Location: " + location + "\r\n"));
        };
    };
    const std::vector<Row> rows = {
        {"accepts and never answers", [](const Request &, Connection &c) { c.wait(60000); }, notResponding, true},
        {"trickles a byte a second",
         [](const Request &, Connection &c) {
             // A complete and correct response, sent so slowly that it would take well over 100
             // seconds. Some byte arrives every second, so a rule that only waits for two seconds
             // of silence would not end it.
             const std::string head = response(200, std::string(100, ' '));
             for (char ch : head)
                 if (!c.send(std::string(1, ch)) || !c.wait(1000))
                     return;
         },
         notResponding, true},
        {"never accepts", redirect(deaf.url() + "/latest.json"), notResponding, true},
        {"a redirect to file://", redirect("file:///etc/passwd"), notResponding, true},
        {"a redirect to another scheme", redirect("ftp://127.0.0.1/latest.json"), notResponding, true},
        {"a redirect loop", redirect("/latest.json"), notResponding, true},
        {"a certificate no one signed", redirect(tls.url() + "/latest.json"), notResponding, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRow(row);
    }
    // Straight to the https server too, as the default server is https.
    auto updater = makeUpdater();
    checkByHand(*updater, tls.url());
    // expectRefused compares only the start of the message here, so the reason that follows it is
    // checked separately: the user must be told that the certificate is the problem.
    EXPECT_NE(alerts.at(0).indexOf(QLatin1String("certificate")), -1) << alerts.at(0).toStdString();
    expectRefused(std::move(updater), notResponding, true);
}

// The archive: another release's, altered, endless, lying, cut off, missing, slow.
TEST_F(UpdaterAttacks, ArchivesThatAreNotTheSignedOneAreDiscarded)
{
    const Releases &r = Releases::get();
    std::string flipped = r.zip2;
    // Changes one bit and keeps the length, so the size matches the manifest and only the digest
    // can tell.
    flipped[flipped.size() / 2] ^= 0x01;
    // Without headers the bytes go out in a normal response with status 200. With headers they are
    // sent as given, which lets a row announce a length that is not true.
    const auto body = [](std::string bytes, std::string headers = {}) {
        return [bytes, headers](Connection &c) {
            if (headers.empty())
                c.send(response(200, bytes));
            else
                c.send(headers + bytes);
        };
    };
    // Stops just before the number; each row adds its own length and the blank line that ends the
    // headers.
    const std::string full = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ";
    // The two kinds of short body end differently. When the announced length is 100 bytes too
    // small, the transfer completes but the result is not the signed archive: a mismatch. When the
    // full length is announced and the connection closes halfway, the transfer itself fails and
    // the message is noDownload.
    const std::vector<Row> rows = {
        {"another release's archive", archive(body(r.zip1)), mismatch},
        {"one byte flipped", archive(body(flipped)), mismatch},
        {"one byte short", archive(body(r.zip2.substr(0, r.zip2.size() - 1))), mismatch},
        {"one byte longer", archive(body(r.zip2 + "x")), mismatch},
        {"an endless chunked body",
         archive([](Connection &c) {
             c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             // 10000 in hexadecimal is 65536, the size of the data in each chunk. The row expects
             // a mismatch, so the download has to be ended for its content or size and not by a
             // timeout.
             const std::string chunk = "10000\r\n" + std::string(65536, 'z') + "\r\n";
             while (c.send(chunk) && !c.stopping()) {
             }
         }),
         mismatch},
        {"a Content-Length of 1 TB", archive(body(r.zip2, full + "1000000000000\r\n\r\n")), mismatch},
        {"a Content-Length smaller than the body",
         archive(body(r.zip2, full + std::to_string(r.zip2.size() - 100) + "\r\n\r\n")), mismatch},
        {"the connection closed mid-body",
         archive(body(r.zip2.substr(0, r.zip2.size() / 2), full + std::to_string(r.zip2.size()) + "\r\n\r\n")),
         noDownload, true},
        {"404 for the archive", archive([](Connection &c) { c.send(response(404, "gone")); }), notProvided},
        {"500 for the archive", archive([](Connection &c) { c.send(response(500, "oops")); }), notProvided},
        {"an archive trickling a byte a second",
         archive([&r, full](Connection &c) {
             // The announced length is true and every byte is genuine, so nothing but the speed
             // can be the reason to stop. One byte a second has to count as a stall although the
             // line is never silent for the two seconds of stallSeconds.
             c.send(full + std::to_string(r.zip2.size()) + "\r\n\r\n");
             for (char ch : r.zip2)
                 if (!c.send(std::string(1, ch)) || !c.wait(1000))
                     return;
         }),
         noDownload, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRow(row);
    }
}

// Archives that carry the signed size and digest but are hostile inside.
TEST_F(UpdaterAttacks, HostileArchiveContentIsNeverInstalled)
{
    const Releases &r = Releases::get();
    // Runs in step with messages: entry i of one belongs to entry i of the other, so every case
    // adds to both. It also owns the names that the rows point to.
    std::vector<std::pair<std::string, std::string>> cases; // name, zip
    std::vector<std::string> messages;
    for (const auto &hostile : hostileArchives(r.v2Entries())) {
        cases.emplace_back(hostile.name, hostile.zip);
        // An archive marked with an error must already fail while unpacking. The others unpack,
        // and must then fail on the seal of the bundle.
        messages.push_back(hostile.error ? noExtract : damaged);
    }
    // 200 MiB of zeros in a few hundred kilobytes, over the 64 MiB limit here.
    {
        auto entries = r.v2Entries();
        const fs::path app = dir / "bomb/Cartolo.app";
        fs::create_directories(app);
        std::ofstream zeros(app / "zeros", std::ios::binary);
        // One block is 1 MiB and is written 200 times. The limit it has to exceed is the 64 << 20
        // bytes set in environment().
        const std::string block(1 << 20, '\0');
        for (int i = 0; i < 200; ++i)
            zeros << block;
        // Flushes the last bytes to disk before pack reads the file.
        zeros.close();
        ASSERT_TRUE(BundleArchive::pack(app, dir / "bomb.zip"));
        cases.emplace_back("a zip bomb", readBytes(dir / "bomb.zip"));
        messages.push_back(noExtract);
        fs::remove_all(dir / "bomb");
    }
    // A tar, which could carry hard links: only zip is read.
    ASSERT_EQ(runProgram({"/bin/tar", "-C", r.v2.string(), "-cf", (dir / "v2.tar").string(), "Cartolo.app"}), 0);
    cases.emplace_back("a tar archive", readBytes(dir / "v2.tar"));
    messages.push_back(noExtract);

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        // The manifest is signed for this very archive, so signature, size and digest all match
        // and the refusal has to come from unpacking or from the checks after it. The name pointer
        // stays valid because cases no longer grows.
        expectRow({cases[i].first.c_str(), publishing(signedManifest(cases[i].second, 2), cases[i].second), messages[i]});
        // Looked for after each case, so the trace names the archive that managed to write outside
        // its folder.
        EXPECT_FALSE(fs::exists("/tmp/cartolo-escaped"));
    }
}

// The right archive format and signature, but not the bundle the manifest names.
TEST_F(UpdaterAttacks, WrongOrChangedBundlesAreRefused)
{
    const Releases &r = Releases::get();
    // Makes an altered archive: copies the bundle of build 2 into a folder of its own, applies
    // change to the copy and packs it without sealing it again. The shared release stays as it was
    // for other tests, and name has to differ per call so that the folders do not mix.
    const auto repacked = [&](const std::string &name, const std::function<void(const fs::path &)> &change,
                              const char *top = "Cartolo.app") {
        const fs::path work = dir / ("repack-" + name);
        fs::create_directories(work);
        // Links are copied as links. Followed, they would become files or folders, and the bundle
        // would differ by more than the intended change.
        fs::copy(r.v2 / "Cartolo.app", work / top, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        change(work / top);
        EXPECT_TRUE(BundleArchive::pack(work / top, work / "out.zip"));
        return readBytes(work / "out.zip");
    };
    const auto plistWith = [](const std::string &from, const std::string &to) {
        return [from, to](const fs::path &app) {
            std::string plist = readBytes(app / "Contents/Info.plist");
            // Replaces the first occurrence only, and the new text may have another length. A text
            // that is not in the file makes replace throw, so the test cannot go on with an
            // unchanged file.
            plist.replace(plist.find(from), from.size(), to);
            writeBytes(app / "Contents/Info.plist", plist);
        };
    };
    // The seal is not renewed after this edit, yet the row expects the message about the wrong
    // content and not the one about damage: what the bundle claims to be is reported first.
    const std::string otherIdentifier = repacked("identifier", plistWith("org.cartolo.Cartolo", "org.example.Other"));
    const std::string otherName = repacked("name", [](const fs::path &) {}, "Other.app");
    const std::string changed = repacked("changed", [](const fs::path &app) {
        // Flips one bit in the middle of the program, so its length stays the same and only its
        // content differs.
        std::string exe = readBytes(app / "Contents/bin/cartolo");
        exe[exe.size() / 2] ^= 1;
        writeBytes(app / "Contents/bin/cartolo", exe);
        fs::permissions(app / "Contents/bin/cartolo", fs::perms(0755));
    });
    const std::string added = repacked("added", [](const fs::path &app) { writeBytes(app / "Contents/bin/payload", "x"); });
    // fs::remove deletes a folder only when it is empty and throws otherwise. No file is lost
    // here, so the row passes only if the seal covers empty folders too.
    const std::string removed = repacked("removed", [](const fs::path &app) { fs::remove(app / "Contents/Resources"); });
    // Leaves every byte alone and only makes the program writable for everyone, so the seal has to
    // cover modes as well.
    const std::string remoded = repacked("remoded", [](const fs::path &app) {
        fs::permissions(app / "Contents/bin/cartolo", fs::perms(0777));
    });
    // The target is relative and stays inside the bundle, so unpacking has no reason to object;
    // the link is refused because the seal does not list it.
    const std::string linked = repacked("linked", [](const fs::path &app) {
        fs::create_symlink("bin/cartolo", app / "Contents/run");
    });
    // Same version and build as the genuine release, but sealed with the other key. The row signs
    // its manifest with the right key, so only the check of the seal can tell them apart.
    const std::string foreignSeal = readBytes(r.foreign / "Cartolo-2.zip");

    // Each manifest is signed for the archive it is served with, so the download succeeds in every
    // row and the bundle itself decides. In the first row the manifest says build 3 while the
    // bundle inside is build 2.
    const std::vector<Row> rows = {
        {"another build than the manifest", publishing(signedManifest(r.zip2, 3), r.zip2),
         "The update doesn't contain Cartolo build 3"},
        {"another identifier", publishing(signedManifest(otherIdentifier, 2), otherIdentifier),
         "The update doesn't contain Cartolo build 2"},
        {"another top-level name", publishing(signedManifest(otherName, 2), otherName),
         "The update doesn't contain Cartolo build 2"},
        {"sealed by another key", publishing(signedManifest(foreignSeal, 2), foreignSeal), damaged},
        {"a file changed after sealing", publishing(signedManifest(changed, 2), changed), damaged},
        {"a file added", publishing(signedManifest(added, 2), added), damaged},
        {"a folder removed", publishing(signedManifest(removed, 2), removed), damaged},
        {"a mode changed", publishing(signedManifest(remoded, 2), remoded), damaged},
        {"a link added", publishing(signedManifest(linked, 2), linked), damaged},
        {"a release for a newer system",
         [&r](const Request &request, Connection &c) {
             UpdateManifest m = signedManifest(r.zip2, 2);
             // Set after signing and then signed again, so the manifest is valid and is turned
             // down for the system it asks for, not for its signature.
             m.minimumSystem = "999.0";
             m = *UpdateSignature::sign(m, r.privateKey);
             c.send(request.path == "/latest.json" ? response(200, m.toJson()) : response(200, r.zip2));
         },
         "Version 2.0 requires Linux 999.0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRow(row);
    }
}
