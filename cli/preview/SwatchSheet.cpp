/*
 * Lays out swatches on a grid and builds the SVG as one string. SwatchSheet first works out
 * columns and height from the number of swatches, because the header and the clip paths need them,
 * then places each row by its index. Row draws one swatch at the position it is given and refers
 * to its column's clip path by number, so those paths must be defined for every column in use.
 */
#include "preview/SwatchSheet.h"

#include "color/ColorText.h"
#include "text/XmlText.h"

#include <algorithm>

namespace {

// Whole pixels everywhere, so that every swatch is filled edge to edge with its colour alone.
constexpr long kMargin = 20;
constexpr long kTitleBaseline = 40;
constexpr long kLegendStep = 17;
// A 40-pixel swatch in a 48-pixel row leaves 4 above and 4 below.
constexpr long kRowHeight = 48;
constexpr long kSwatchSize = 40;
constexpr long kColumnWidth = 360;
// With 5 columns this makes bands of 100 swatches.
constexpr long kRowsPerColumn = 20;
constexpr long kColumnsPerBand = 5;
constexpr long kBandGap = 24;
constexpr long kMinWidth = 760; // the legend's longest line
// Comes to 96: the framed pair ends 82 from the row's left edge and the mark for a shared code
// spans 86 to 90, so the text clears both.
constexpr long kTextOffset = 2 * kSwatchSize + 16;

const char kMarkColor[] = "#B00020";

std::string Number(long value) {
    return std::to_string(value);
}

// extra goes into the tag as it is, so it must start with a space and hold complete attributes.
std::string Rect(long x, long y, long width, long height, const std::string& fill,
                 const std::string& extra = "") {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

// The text is inserted unchanged; the caller must have escaped it.
std::string Text(long x, long y, long size, const std::string& escaped,
                 const std::string& extra = "") {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" + Number(size) +
           "\"" + extra + ">" + escaped + "</text>";
}

// The given colour and the shown one side by side in a thin frame, then the text.
std::string Row(const Swatch& s, long x, long y, long column) {
    const std::string colors = HexColor(s.given) + " shows as " + HexColor(s.shown);
    // The group's title, which viewers can show as a tooltip, allows a far longer name than the 64
    // given to the visible text.
    std::string row = "<g clip-path=\"url(#column" + Number(column) + ")\"><title>" +
                      XmlText(s.name, 1024) + ": " + colors + ", code " + s.code;
    if (!s.sharedWith.empty())
        row += ", shared with " + Number(s.othersSharing) + " other colour" +
               (s.othersSharing == 1 ? "" : "s");
    row += "</title>\n";
    const long top = y + (kRowHeight - kSwatchSize) / 2;
    // The grey frame goes first and the two swatches cover all but its one-pixel edge.
    row += Rect(x, top - 1, 2 * kSwatchSize + 2, kSwatchSize + 2, "#8C8C8C");
    row += Rect(x + 1, top, kSwatchSize, kSwatchSize, HexColor(s.given), " class=\"given\"");
    row += Rect(x + 1 + kSwatchSize, top, kSwatchSize, kSwatchSize, HexColor(s.shown),
                " class=\"shown\"");
    if (!s.sharedWith.empty())
        row += Rect(x + 2 * kSwatchSize + 6, top, 4, kSwatchSize, kMarkColor);
    row += "\n";
    const long textX = x + kTextOffset;
    row += Text(textX, y + 17, 13, XmlText(s.name, 64), " font-weight=\"bold\"");
    row += Text(textX, y + 32, 12, s.code + " " + colors, " fill=\"#333333\"");
    if (!s.sharedWith.empty()) {
        std::string mark = "same code as " + XmlText(s.sharedWith, 40);
        // The first sharer is already named, so 3 others read as that name "and 2 more".
        if (s.othersSharing > 1)
            mark += " and " + Number(s.othersSharing - 1) + " more";
        row += Text(textX, y + 45, 11, mark, std::string(" fill=\"") + kMarkColor + "\"");
    }
    return row + "</g>\n";
}

} // namespace

std::string SwatchSheet(const std::string& title, const std::vector<std::string>& legend,
                        const std::vector<Swatch>& swatches) {
    const long count = static_cast<long>(swatches.size());
    const long perBand = kRowsPerColumn * kColumnsPerBand;
    // Rounds up: 45 swatches need (45 + 19) / 20 = 3 columns. An empty sheet still gets one, and
    // more than 100 swatches stay at five and go on in further bands.
    const long columns =
        std::max(1L, std::min(kColumnsPerBand, (count + kRowsPerColumn - 1) / kRowsPerColumn));
    // Grows with the legend: three lines give 40 + 51 + 16 = 107.
    const long rowsTop = kTitleBaseline + static_cast<long>(legend.size()) * kLegendStep + 16;
    long rowsHeight = 0;
    // Columns fill from the top, so a band is as tall as its first column. For 130 swatches the
    // first band takes 20 * 48 = 960 and the second, whose 30 swatches also fill a column, 24 +
    // 960, in all 1944.
    for (long band = 0; band * perBand < count; ++band)
        rowsHeight += (band > 0 ? kBandGap : 0) +
                      std::min(kRowsPerColumn, count - band * perBand) * kRowHeight;
    // One or two columns fit in the minimum of 760; three need 40 + 1080 = 1120.
    const long width = std::max(kMinWidth, 2 * kMargin + columns * kColumnWidth);
    const long height = rowsTop + rowsHeight + kMargin;

    const std::string size = "width=\"" + Number(width) + "\" height=\"" + Number(height) + "\"";
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " +
                      size + " viewBox=\"0 0 " + Number(width) + " " + Number(height) +
                      "\" font-family=\"sans-serif\">\n<title>" + XmlText(title, 200) +
                      "</title>\n<defs>\n";
    // Long names end at their column's edge instead of running into the next.
    for (long column = 0; column < columns; ++column)
        svg += "<clipPath id=\"column" + Number(column) + "\">" +
               Rect(kMargin + column * kColumnWidth, 0, kColumnWidth - 8, height, "#000000") +
               "</clipPath>\n";
    // The white background must come before everything else, since SVG paints in document order.
    svg += "</defs>\n" + Rect(0, 0, width, height, "#FFFFFF") + "\n";
    svg +=
        Text(kMargin, kTitleBaseline - 14, 20, XmlText(title, 120), " font-weight=\"bold\"") + "\n";
    for (std::size_t i = 0; i < legend.size(); ++i)
        svg += Text(kMargin, kTitleBaseline + 8 + static_cast<long>(i) * kLegendStep, 12,
                    XmlText(legend[i], 400)) +
               "\n";
    long bandTop = rowsTop;
    for (long i = 0; i < count; ++i) {
        const long inBand = i % perBand;
        // A band is left only when full, so the step is always 20 rows and the gap. Swatch 130,
        // counted from 0, has 30 in its band and lands in column 1, row 10.
        if (i > 0 && inBand == 0)
            bandTop += kRowsPerColumn * kRowHeight + kBandGap;
        const long column = inBand / kRowsPerColumn;
        svg += Row(swatches[static_cast<std::size_t>(i)], kMargin + column * kColumnWidth,
                   bandTop + (inBand % kRowsPerColumn) * kRowHeight, column);
    }
    return svg + "</svg>\n";
}
