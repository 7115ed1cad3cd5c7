/*
 * Turns the XML text of a property list into a map of its top-level string values. Parser makes
 * one recursive pass over the text, moving m_pos forward and building a tree of Node; parseStrings
 * then picks the key and string pairs out of that tree. Inside Parser the helpers return bool and
 * the first error is kept in m_error with m_failed set, so a false result unwinds through the
 * recursion to document(), which turns it into a Result. Parser holds a view, so the text must
 * outlive it.
 */
#include "update-core/InfoPlist.h"

#include "update-core/FileIO.h"

#include <charconv>
#include <optional>
#include <vector>

namespace cartolo::InfoPlist {

namespace {

struct Node {
    std::string name;
    std::string text; // character data directly inside, entities decoded
    std::vector<Node> children;
};

// Writes c as one to four bytes, six bits per continuation byte: U+00E9 takes the second branch
// and becomes C3 A9. There is no range check here; entity() rejects zero, surrogates and values
// above 0x10FFFF before calling.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

class Parser {
public:
    explicit Parser(std::string_view xml) : m_xml(xml) {}

    Result<Node> document()
    {
        std::optional<Node> root;
        // skipSpace runs before each end test, so trailing white space does not count as content.
        while (skipSpace(), m_pos < m_xml.size()) {
            if (skipMarkup())
                continue;
            // skipMarkup returns false both for no markup and for broken markup; m_failed tells
            // the two apart.
            if (m_failed)
                break;
            if (root || m_xml[m_pos] != '<')
                return fail("unexpected content at byte " + std::to_string(m_pos));
            root = Node();
            if (!element(*root, 0))
                break;
        }
        if (m_failed)
            return Result<Node>::failure(m_error);
        if (!root)
            return Result<Node>::failure("no root element");
        return std::move(*root);
    }

private:
    Result<Node> fail(std::string error)
    {
        m_failed = true;
        m_error = std::move(error);
        return Result<Node>::failure(m_error);
    }
    // Lets a bool helper record the failure and return false in one statement.
    bool error(std::string text)
    {
        fail(std::move(text));
        return false;
    }

    void skipSpace()
    {
        while (m_pos < m_xml.size() && (m_xml[m_pos] == ' ' || m_xml[m_pos] == '\t' || m_xml[m_pos] == '\n'
                                        || m_xml[m_pos] == '\r'))
            ++m_pos;
    }

    bool startsWith(std::string_view s) const { return m_xml.substr(m_pos, s.size()) == s; }

    bool skipPast(std::string_view terminator)
    {
        const size_t end = m_xml.find(terminator, m_pos);
        if (end == std::string_view::npos)
            return error("unterminated markup");
        m_pos = end + terminator.size();
        return true;
    }

    // Declarations, processing instructions and comments; true when one was skipped.
    bool skipMarkup()
    {
        if (startsWith("<?"))
            return skipPast("?>");
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<!DOCTYPE")) {
            // An internal subset opens its bracket before the first '>', so looking that far is
            // enough to refuse it.
            const size_t end = m_xml.find('>', m_pos);
            if (end != std::string_view::npos && m_xml.substr(m_pos, end - m_pos).find('[') != std::string_view::npos)
                return error("internal DTD subsets are not supported");
            return skipPast(">");
        }
        return false;
    }

    // Reads up to white space, '/' or '>' and leaves m_pos on that character; serves opening and
    // closing tags alike.
    bool name(std::string &out)
    {
        const size_t start = m_pos;
        while (m_pos < m_xml.size() && m_xml[m_pos] != '>' && m_xml[m_pos] != '/' && m_xml[m_pos] != ' '
               && m_xml[m_pos] != '\t' && m_xml[m_pos] != '\n' && m_xml[m_pos] != '\r')
            ++m_pos;
        out = std::string(m_xml.substr(start, m_pos - start));
        return !out.empty() || error("empty element name");
    }

    bool entity(std::string &out)
    {
        const size_t end = m_xml.find(';', m_pos);
        // m_pos is on the '&'. The distance limit stops a stray one from pairing with a far-off
        // semicolon; a reference as long as #x10FFFF puts the semicolon at 9.
        if (end == std::string_view::npos || end - m_pos > 12)
            return error("bad entity at byte " + std::to_string(m_pos));
        const std::string_view ref = m_xml.substr(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        static const std::pair<std::string_view, char> named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto &[n, c] : named)
            if (ref == n) {
                out.push_back(c);
                return true;
            }
        if (ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x';
            // Drops "#x" or "#": "#x41" leaves "41", read in base 16 as 0x41, the letter A.
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            uint32_t value = 0;
            const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            // from_chars stops at the first character that is no digit, so p must reach the end;
            // "12z" leaves it short.
            if (ec == std::errc() && p == digits.data() + digits.size() && !digits.empty() && value > 0
                && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                appendUtf8(out, value);
                return true;
            }
        }
        return error("unknown entity &" + std::string(ref) + ";");
    }

    // Expects m_pos on '<' and on success leaves it after the closing tag, or after "/>"; calls
    // itself for each child.
    bool element(Node &node, int depth)
    {
        // Bounds the recursion, and with it the stack use on nested input; the root has depth 0.
        if (depth > 64)
            return error("elements nested too deeply");
        ++m_pos; // '<'
        if (!name(node.name))
            return false;
        // Attributes carry nothing a property list needs; quoted values may hold '>'.
        char quote = 0;
        // quote holds the open quotation mark, or 0 outside one; while it is set, '>' and "/>" do
        // not end the tag.
        while (m_pos < m_xml.size() && (quote || (m_xml[m_pos] != '>' && !startsWith("/>")))) {
            const char c = m_xml[m_pos++];
            if (quote && c == quote)
                quote = 0;
            else if (!quote && (c == '"' || c == '\''))
                quote = c;
        }
        if (m_pos >= m_xml.size())
            return error("unterminated tag <" + node.name + ">");
        if (startsWith("/>")) {
            m_pos += 2;
            return true;
        }
        ++m_pos; // '>'
        while (m_pos < m_xml.size()) {
            const char c = m_xml[m_pos];
            if (c == '&') {
                if (!entity(node.text))
                    return false;
            } else if (c != '<') {
                node.text.push_back(c);
                ++m_pos;
            } else if (startsWith("<![CDATA[")) {
                const size_t end = m_xml.find("]]>", m_pos);
                if (end == std::string_view::npos)
                    return error("unterminated CDATA");
                // The 9 is the length of the CDATA opener; the content goes in raw, so '&' is not
                // decoded here.
                node.text.append(m_xml.substr(m_pos + 9, end - m_pos - 9));
                m_pos = end + 3;
            } else if (startsWith("</")) {
                m_pos += 2;
                std::string closing;
                if (!name(closing))
                    return false;
                skipSpace();
                if (closing != node.name || m_pos >= m_xml.size() || m_xml[m_pos] != '>')
                    return error("<" + node.name + "> closed by </" + closing + ">");
                ++m_pos;
                return true;
            } else if (skipMarkup()) {
                continue;
            } else if (m_failed) {
                return false;
            } else {
                node.children.emplace_back();
                // The reference from back() stays valid through the call, which adds to the
                // child's own list and not to this one.
                if (!element(node.children.back(), depth + 1))
                    return false;
            }
        }
        return error("unterminated element <" + node.name + ">");
    }

    std::string_view m_xml;
    size_t m_pos = 0;
    bool m_failed = false;
    std::string m_error;
};

} // namespace

Result<std::map<std::string, std::string>> parseStrings(std::string_view xml)
{
    using R = Result<std::map<std::string, std::string>>;
    auto root = Parser(xml).document();
    if (!root)
        return R::failure(root.error());
    if (root->name != "plist" || root->children.size() != 1 || root->children[0].name != "dict")
        return R::failure("the root is not <plist><dict>");

    std::map<std::string, std::string> strings;
    const auto &items = root->children[0].children;
    // Steps over key and value together; an odd count leaves the last key without a partner and
    // fails below.
    for (size_t i = 0; i < items.size(); i += 2) {
        if (items[i].name != "key" || i + 1 >= items.size())
            return R::failure("the dictionary does not alternate <key> and value");
        // A later string under the same key overwrites the earlier one.
        if (items[i + 1].name == "string")
            strings[items[i].text] = items[i + 1].text;
    }
    return strings;
}

Result<std::map<std::string, std::string>> readStrings(const std::filesystem::path &file, bool noFollow)
{
    using R = Result<std::map<std::string, std::string>>;
    auto text = detail::readFile(file, 1 << 20, noFollow);
    if (!text)
        return R::failure(text.error());
    // readFile already puts the path in its errors; parseStrings knows no path, so it is added
    // below.
    auto strings = parseStrings(*text);
    if (!strings)
        return R::failure(file.string() + ": " + strings.error());
    return strings;
}

} // namespace cartolo::InfoPlist
