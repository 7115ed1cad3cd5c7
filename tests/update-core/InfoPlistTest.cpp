/*
 * Checks that InfoPlist::parseStrings turns a property list into a map of its top-level string
 * values, and that it fails on documents that are malformed or lack a single dict as their root
 * value.
 */
#include "update-core/InfoPlist.h"

#include <gtest/gtest.h>

using namespace cartolo;

TEST(InfoPlist, TopLevelStrings)
{
    const auto strings = InfoPlist::parseStrings(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- generated -->
<dict>
    <key>CFBundleIdentifier</key><string>org.cartolo.Cartolo</string>
    <key>Nested</key><dict><key>CFBundleVersion</key><string>99</string></dict>
    <key>CFBundleVersion</key>
    <string>42</string>
    <key>LSRequires</key><true/>
    <key>Empty</key><string/>
    <key>Escaped</key><string>a &amp; b &lt;c&gt; &#233;&#x2013;<![CDATA[<raw>]]></string>
    <key>List</key><array><string>x</string></array>
</dict>
</plist>
)");
    ASSERT_TRUE(strings) << strings.error();
    // Only direct children of the outer dict count: the nested CFBundleVersion of 99 does not
    // replace 42, and the true and array values are skipped without failing the parse. Character
    // references come back as UTF-8, and the CDATA text joins the same value.
    const std::map<std::string, std::string> expected = {
        {"CFBundleIdentifier", "org.cartolo.Cartolo"}, {"CFBundleVersion", "42"}, {"Empty", ""},
        {"Escaped", "a & b <c> é–<raw>"}};
    EXPECT_EQ(*strings, expected);
}

TEST(InfoPlist, MalformedDocumentsFail)
{
    // Some rows are well-formed XML and must still fail, such as a key without a value or an
    // entity declared in the DOCTYPE.
    const char *const rows[] = {
        "",
        "<plist><dict><key>a</key><string>b</string></dict>",
        "<plist><dict><key>a</key><string>b</dict></plist>",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>",
        "<plist><dict><key>a</key><string>&#xD800;</string></dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<!DOCTYPE plist [<!ENTITY x \"y\">]><plist><dict/></plist>",
        "<plist><dict/></plist><plist><dict/></plist>",
        "<plist><dict/></plist>trailing",
    };
    for (const char *xml : rows)
        EXPECT_FALSE(InfoPlist::parseStrings(xml)) << xml;
    EXPECT_TRUE(InfoPlist::parseStrings("<plist><dict/></plist>"));
}
