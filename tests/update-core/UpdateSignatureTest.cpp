/*
 * Checks the signing of update manifests from the raw Ed25519 calls up to whole manifests, along
 * with the file digest and Base64 helpers. Fixed vectors pin the key and signature bytes, and an
 * exact text pins the message built from a manifest. Later tests sign a sample, alter one thing
 * and expect verification to fail. Reference digests come from calling libsodium directly.
 */
#include "update-core/UpdateSignature.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace cartolo;
namespace fs = std::filesystem;

namespace {

// Two digits make one byte; a last unpaired digit is dropped, and stoi throws when a pair holds no
// number.
Bytes fromHex(std::string_view hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The reference for digests made by the code under test, in the same hex form.
std::string sha256Of(std::string_view bytes)
{
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    return toHex(hash);
}

// Equal to the seed of the first vector below; a fixed seed makes signatures repeatable.
const Bytes testSeed = fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");

// The mixed letter case of the digest gives sign something to normalise, and the notes hold a line
// feed, which would be refused in version. The signature is left for sign to fill.
UpdateManifest sample()
{
    UpdateManifest m;
    m.version = "1.4.0";
    m.build = 42;
    m.size = 1234;
    m.sha256 = "ABCDEF0123456789abcdef0123456789ABCDEF0123456789abcdef0123456789";
    m.minimumSystem = "6.1";
    m.notes = "Faster packing.\nNew paper: A3+";
    return m;
}

// The process id in the name keeps test processes running at the same time apart. The destructor
// removes the folder even when an ASSERT leaves the test early.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("cartolo-sig-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

} // namespace

// RFC 8032, section 7.1, tests 1 to 3: the key is the 32-byte seed.
TEST(UpdateSignature, Rfc8032Vectors)
{
    struct Vector { const char *seed, *publicKey, *message, *signature; };
    const Vector vectors[] = {
        {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46b"
         "d25bf5f0595bbe24655141438e7a100b"},
        {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
         "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c"
         "387b2eaeb4302aeeb00d291612bb0c00"},
        {"c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
         "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc659"
         "4a7c15e9716ed28dc027beceea1ec40a"},
    };
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.publicKey);
        const Bytes seed = fromHex(v.seed), message = fromHex(v.message);
        const auto publicKey = UpdateSignature::publicKey(seed);
        ASSERT_TRUE(publicKey) << publicKey.error();
        EXPECT_EQ(toHex(*publicKey), v.publicKey);
        // Ed25519 signing is deterministic, so the exact bytes can be compared.
        const auto signature = UpdateSignature::signMessage(message, seed);
        ASSERT_TRUE(signature) << signature.error();
        EXPECT_EQ(toHex(*signature), v.signature);
        // Verification takes the listed signature and key, not the ones just computed, so an error
        // shared by signing and verifying cannot hide here.
        EXPECT_TRUE(UpdateSignature::verifyMessage(message, fromHex(v.signature), fromHex(v.publicKey)));
        // One changed bit out of 512 must be enough for a rejection.
        Bytes flipped = fromHex(v.signature);
        flipped[10] ^= 0x01;
        EXPECT_FALSE(UpdateSignature::verifyMessage(message, flipped, fromHex(v.publicKey)));
    }
}

TEST(UpdateSignature, MessageIsTheEightLinesByteForByte)
{
    UpdateManifest m = sample();
    // Neither of these two changes the line count: missing notes still contribute a digest, and
    // the signature stays out of the message it is made over.
    m.notes.reset();
    m.signature = "ignored";
    // The digest goes in as lower case whatever the manifest holds, and the last line has no line
    // feed after it.
    const std::string expected = "cartolo-update/1\norg.cartolo.Cartolo\n1.4.0\n42\n1234\n"
                                 "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789\n6.1\n"
        + sha256Of("");
    EXPECT_EQ(UpdateSignature::message(m), expected);

    m.build = -7;
    m.size = 0;
    m.notes = "héllo\nworld";
    const std::string withNotes = UpdateSignature::message(m);
    EXPECT_NE(withNotes.find("\n-7\n0\n"), std::string::npos);
    // Whatever follows the last line feed must be the digest of the notes. Were the notes put in
    // as they are, their own line feed would leave just "world" here.
    EXPECT_EQ(withNotes.substr(withNotes.rfind('\n') + 1), sha256Of("héllo\nworld"));
    EXPECT_NE(withNotes.back(), '\n');

    m.sha256 = "ÄB\u0130"; // lower-cased by Unicode rules, not byte by byte
    EXPECT_NE(UpdateSignature::message(m).find("\näbi\u0307\n"), std::string::npos);
}

TEST(UpdateSignature, SignThenVerifyAndEveryFieldIsCovered)
{
    const Bytes publicKey = *UpdateSignature::publicKey(testSeed);
    const auto signedManifest = UpdateSignature::sign(sample(), testSeed);
    ASSERT_TRUE(signedManifest) << signedManifest.error();
    EXPECT_EQ(signedManifest->sha256, "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789");
    // 64 signature bytes make 22 Base64 groups of four characters, the last one padded: 88 in all.
    EXPECT_EQ(signedManifest->signature.size(), 88u);
    EXPECT_TRUE(UpdateSignature::verify(*signedManifest, publicKey));

    // Each change works on a fresh copy, so a row that still verifies points to a field missing
    // from the message. The signature row picks a letter other than the one present, so that it
    // really changes something.
    const std::pair<const char *, void (*)(UpdateManifest &)> changes[] = {
        {"version", [](UpdateManifest &m) { m.version = "1.4.1"; }},
        {"build", [](UpdateManifest &m) { m.build = 43; }},
        {"size", [](UpdateManifest &m) { m.size = 1235; }},
        {"sha256", [](UpdateManifest &m) { m.sha256[0] = '0'; }},
        {"minimumSystem", [](UpdateManifest &m) { m.minimumSystem = "6.0"; }},
        {"notes", [](UpdateManifest &m) { m.notes = "Other notes"; }},
        {"notes removed", [](UpdateManifest &m) { m.notes.reset(); }},
        {"signature", [](UpdateManifest &m) { m.signature[5] = m.signature[5] == 'A' ? 'B' : 'A'; }},
    };
    for (const auto &[name, change] : changes) {
        UpdateManifest m = *signedManifest;
        change(m);
        EXPECT_FALSE(UpdateSignature::verify(m, publicKey)) << name;
    }

    // Verification rebuilds the message with the digest in lower case, so the signed bytes come
    // out the same.
    UpdateManifest upper = *signedManifest;
    for (char &c : upper.sha256)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(UpdateSignature::verify(upper, publicKey)) << "the digest's letter case is not signed";

    const Bytes otherKey = *UpdateSignature::publicKey(UpdateSignature::newPrivateKey());
    EXPECT_FALSE(UpdateSignature::verify(*signedManifest, otherKey));
}

TEST(UpdateSignature, AbsentAndEmptyNotesShareOneSignature)
{
    UpdateManifest absent = sample(), empty = sample();
    absent.notes.reset();
    empty.notes = "";
    EXPECT_EQ(UpdateSignature::message(absent), UpdateSignature::message(empty));
    const auto signedAbsent = UpdateSignature::sign(absent, testSeed);
    ASSERT_TRUE(signedAbsent);
    // Signing lower-cases the digest, so it is copied with the signature; the two manifests then
    // differ in their notes alone.
    empty.sha256 = signedAbsent->sha256;
    empty.signature = signedAbsent->signature;
    EXPECT_TRUE(UpdateSignature::verify(empty, *UpdateSignature::publicKey(testSeed)));
}

TEST(UpdateSignature, MalformedKeysAndSignaturesGiveFalse)
{
    const auto signedManifest = *UpdateSignature::sign(sample(), testSeed);
    Bytes publicKey = *UpdateSignature::publicKey(testSeed);
    // The extra byte comes after 32 correct ones, so a check that reads the first 32 and ignores
    // the length would wrongly accept this key.
    Bytes longKey = publicKey;
    longKey.push_back(0);
    const Bytes shortKey(publicKey.begin(), publicKey.end() - 1);
    EXPECT_FALSE(UpdateSignature::verify(signedManifest, shortKey));
    EXPECT_FALSE(UpdateSignature::verify(signedManifest, longKey));
    EXPECT_FALSE(UpdateSignature::verify(signedManifest, Bytes(32, 0)));

    const std::string good = signedManifest.signature;
    // The good text is 86 characters and two padding signs. The rows put a line feed or a space in
    // or around it, cut off its padding or carry on after it. The last one still has 88
    // characters, so counting them is not enough to refuse it.
    const std::string texts[] = {
        good.substr(0, 44) + "\n" + good.substr(44), good + "\n", " " + good, good.substr(0, 86),
        good.substr(0, 86) + "==" + "AAAA", "", good.substr(0, 84) + "====",
    };
    for (const std::string &text : texts) {
        UpdateManifest m = signedManifest;
        m.signature = text;
        EXPECT_FALSE(UpdateSignature::verify(m, publicKey)) << text;
    }
}

TEST(UpdateSignature, SignRefusesBadKeysAndAmbiguousText)
{
    // Private keys are 32-byte seeds. 64 bytes is the length of libsodium's expanded secret key,
    // and that form is refused too.
    EXPECT_FALSE(UpdateSignature::sign(sample(), Bytes(31, 1)));
    EXPECT_FALSE(UpdateSignature::sign(sample(), Bytes(64, 1)));
    EXPECT_FALSE(UpdateSignature::publicKey(Bytes(33, 1)));

    UpdateManifest m = sample();
    // Put into the message, this would read as version 1.4 followed by build 43 and push the later
    // fields down a line.
    m.version = "1.4\n43";
    EXPECT_FALSE(UpdateSignature::sign(m, testSeed));
    m = sample();
    // The byte 0xff cannot occur in valid UTF-8.
    m.minimumSystem = "6.1\xff";
    EXPECT_FALSE(UpdateSignature::sign(m, testSeed));
    m = sample();
    m.notes = "line one\nline two"; // notes enter as a digest, so line feeds are fine
    EXPECT_TRUE(UpdateSignature::sign(m, testSeed));
}

TEST(UpdateSignature, NewKeysAreFreshAndUsable)
{
    // Two random 32-byte keys are equal with a chance of 1 in 2^256, so a match means they were
    // not drawn afresh.
    const Bytes a = UpdateSignature::newPrivateKey(), b = UpdateSignature::newPrivateKey();
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    const auto signedManifest = UpdateSignature::sign(sample(), a);
    ASSERT_TRUE(signedManifest);
    EXPECT_TRUE(UpdateSignature::verify(*signedManifest, *UpdateSignature::publicKey(a)));
}

TEST(UpdateSignature, FileDigestAcrossBlockBoundaries)
{
    TempDir dir;
    // The sizes lie around 1 MiB and at three times that, where reading in blocks could lose or
    // repeat bytes.
    const size_t sizes[] = {0, 1, (1u << 20) - 1, 1u << 20, (1u << 20) + 1, 3u << 20};
    for (size_t size : sizes) {
        std::string content(size, '\0');
        // The i / 7 term stretches the pattern's period from 256 to 1792 bytes. 1 MiB is no
        // multiple of 1792, so neighbouring blocks of that size differ and swapping them would
        // change the digest.
        for (size_t i = 0; i < size; ++i)
            content[i] = char((i * 131 + i / 7) & 0xff);
        const fs::path file = dir.path / ("f" + std::to_string(size));
        // The temporary stream is closed, and so flushed, at the end of this statement, before the
        // file is read back.
        std::ofstream(file, std::ios::binary).write(content.data(), std::streamsize(content.size()));
        const auto digest = UpdateSignature::sha256(file);
        ASSERT_TRUE(digest) << digest.error();
        EXPECT_EQ(*digest, sha256Of(content)) << size;
    }
    // A literal value, so this check does not depend on sha256Of.
    EXPECT_EQ(*UpdateSignature::sha256(dir.path / "f0"),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // The error must name both the file and the system's reason.
    const auto missing = UpdateSignature::sha256(dir.path / "missing.zip");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("missing.zip"), std::string::npos);
    EXPECT_NE(missing.error().find("No such file"), std::string::npos);
    EXPECT_FALSE(UpdateSignature::sha256(dir.path)) << "a folder cannot be read";
}

TEST(Base64, StrictDecoding)
{
    EXPECT_EQ(Base64::encode(asBytes("foobar")), "Zm9vYmFy");
    EXPECT_EQ(Base64::encode(asBytes("fo")), "Zm8=");
    EXPECT_EQ(Base64::decode("Zm8="), Bytes({'f', 'o'}));
    EXPECT_EQ(Base64::decode(""), Bytes());
    // Zm9= differs from Zm8= only in spare bits that hold no data; accepting both would give the
    // same bytes two spellings. Others lack padding, go on after it, or use the URL-safe signs -
    // and _.
    for (const char *bad : {"Zm8", "Zm9=", "Zm8=\n", "Zm 8=", "Zm8=Zm8=", "Zm-_", "Zg==Zg==", "Z===", "Zm8*"})
        EXPECT_FALSE(Base64::decode(bad)) << bad;
}
