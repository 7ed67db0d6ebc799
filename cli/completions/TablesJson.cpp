/*
 * Prints the program's tables as one JSON object, built by hand as text. Small helpers turn a
 * string, a list or a bool into JSON, each table becomes a list of finished rows, and Rows lays
 * these out as an array. The key names are written only here, so whatever reads the output depends
 * on their spelling.
 */
#include "completions/TablesJson.h"

#include "PixelFormat.h"
#include "commandline/Describe.h"
#include "commandline/UsageText.h"
#include "header/HeaderStyles.h"
#include "palette/PaletteForms.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Bytes from 0x20 up pass through unchanged, so the tables' text has to be UTF-8 for the result to
// be valid JSON.
std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string json = "[";
    // The size is above 1 once an item follows the bracket, even an empty one, which is written as
    // two quotes.
    for (const std::string& item : items)
        json += (json.size() > 1 ? ", " : "") + Quoted(item);
    return json + "]";
}

// std::to_string would print a bool as 1 or 0, which JSON reads as a number.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

// {"a": 1, ...}, a member a line; rows: each such object.
std::string Rows(const std::vector<std::string>& rows) {
    // JSON allows no comma after the last row, hence the look ahead. No rows leave an empty array.
    std::string json = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        json += "    " + rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
    return json + "  ]";
}

} // namespace

std::string TablesJson() {
    std::vector<std::string> commands, options, formats, styles, forms;
    for (const CommandInfo& c : DescribeCommands())
        commands.push_back("{\"name\": " + Quoted(c.name) + ", \"operand\": " + Quoted(c.operand) +
                           ", \"one_operand\": " + Bool(c.oneOperand) + ", \"operand_is_file\": " +
                           Bool(c.operandIsFile) + ", \"options\": " + List(c.options) +
                           ", \"usage\": " + Quoted(c.usage) + "}");
    // "short" is an empty string for an option without a short name. "value" folds two flags into
    // one word, and valueOptional counts only when takesValue is set.
    for (const OptionInfo& o : DescribeOptions())
        options.push_back(
            "{\"name\": " + Quoted(o.name) + ", \"short\": " +
            Quoted(o.shortName ? std::string(1, o.shortName) : "") + ", \"value\": " +
            Quoted(!o.takesValue     ? "none"
                   : o.valueOptional ? "optional"
                                     : "required") +
            ", \"value_name\": " + Quoted(o.valueName) + ", \"words\": " + List(o.words) +
            ", \"standalone\": " + Bool(o.standalone) + ", \"commands\": " + List(o.commands) +
            ", \"menu\": " + Quoted(o.help) + "}");
    for (const PixelFormat& f : kPixelFormats)
        formats.push_back(
            "{\"name\": " + Quoted(f.name) + ", \"storage\": " + std::to_string(f.storage) +
            ", \"alpha\": " + std::to_string(f.alpha) + ", \"grey\": " + std::to_string(f.grey) +
            ", \"use\": " + Quoted(f.use) + "}");
    for (const HeaderStyle& s : HeaderStyles())
        styles.push_back("{\"word\": " + Quoted(s.word) + ", \"language\": " +
                         Quoted(s.language->name) + ", \"help\": " + Quoted(s.help) + "}");
    // These rows are plain strings rather than objects; Rows takes any finished JSON value.
    for (const PaletteForm& f : PaletteForms())
        forms.push_back(Quoted(f.name));
    return "{\n  \"usage\": " + List(UsageLines()) + ",\n  \"commands\": " + Rows(commands) +
           ",\n  \"options\": " + Rows(options) + ",\n  \"formats\": " + Rows(formats) +
           ",\n  \"styles\": " + Rows(styles) + ",\n  \"palette_forms\": " + Rows(forms) + "\n}\n";
}
