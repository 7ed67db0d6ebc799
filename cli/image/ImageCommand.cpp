#include "image/ImageCommand.h"

#include "image/ElementLines.h"
#include "image/FormatLevels.h"
#include "image/ImageLegend.h"
#include "image/ImageText.h"
#include "image/LvglFormats.h"
#include "image/PictureEncoder.h"
#include "image/PictureInput.h"
#include "image/PictureNames.h"
#include "names/IdentifierRules.h"
#include "support/CommandOutput.h"
#include "support/InputFile.h"
#include "support/Messages.h"
#include "support/PrintableText.h"

#include <map>

namespace {

struct LoadedPicture {
    std::string path;
    std::string name;
    Picture picture;
    PictureFacts facts;
};

// Reads, names and checks every picture before anything is written; false after the message.
bool LoadPictures(const std::vector<std::string>& pictures, const CodeOptions& code,
                  const ImageOptions& image, const ImageText& text,
                  std::vector<LoadedPicture>& loaded, std::FILE* err) {
    const bool rust = image.form == ImageForm::Rust;
    std::map<std::string, std::string> owners; // every name brought in -> its picture's path
    for (const std::string& path : pictures) {
        LoadedPicture p;
        p.path = path;
        p.name = image.name.empty() ? PictureName(path, rust) : image.name;
        for (const std::string& name : text.NamesOf(p.name)) {
            const auto [owner, added] = owners.emplace(name, path);
            if (!added) {
                Report(err, PlaceMessage(PrintableText(path),
                                         "its array's name " + name + " is also taken by " +
                                             PrintableText(owner->second) + " (rename a file)"));
                return false;
            }
        }
        if (!ReadPictureFor(path, *code.format, image, p.picture, p.facts, err))
            return false;
        loaded.push_back(std::move(p));
    }
    return true;
}

// Collects text and hands it to the sink in pieces of about 64 KiB.
class Chunks {
public:
    explicit Chunks(OutputSink& sink) : m_sink(sink) { m_text.reserve(kChunk + 256); }
    std::string& Text() { return m_text; }
    void Maybe() {
        if (m_text.size() >= kChunk)
            Flush();
    }
    void Flush() {
        m_sink.Write(m_text);
        m_text.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    OutputSink& m_sink;
    std::string m_text;
};

void AppendLittleEndian(std::uint32_t element, unsigned bits, std::string& out) {
    out += static_cast<char>(element & 0xFFu);
    if (bits == 16)
        out += static_cast<char>(element >> 8 & 0xFFu);
}

// One picture's array: its values band by band, as the storage packs them, as text or bytes.
void WriteArray(const CodeOptions& code, const ImageOptions& image, const ImageText& text,
                const LoadedPicture& p, const PictureArray& array, const ColorQuantiser& levels,
                Chunks& out) {
    const PixelFormat& format = *code.format;
    const unsigned width = p.picture.width, height = p.picture.height;
    const PixelStorage storage(format, image.bitOrder, image.layout, width, height);
    PictureEncoder encoder(p.picture, format, code.pixel, image.dither, levels);
    std::vector<std::uint32_t> values(std::size_t{width} * storage.BandRows());
    std::vector<std::uint32_t> elements(storage.BandElements());
    const bool binary = image.form == ImageForm::Binary;
    const unsigned bits = text.WrittenBits(array);
    ElementLines lines(bits);
    out.Text() += text.ArrayBegin(array);
    for (unsigned band = 0; band < storage.Bands(); ++band) {
        const unsigned rows = std::min(storage.BandRows(), height - band * storage.BandRows());
        for (unsigned r = 0; r < rows; ++r)
            encoder.NextRow(values.data() + std::size_t{r} * width);
        storage.PackBand(values.data(), rows, elements.data());
        lines.NewBand();
        for (std::uint32_t element : elements) {
            if (binary)
                AppendLittleEndian(element, array.elementBits, out.Text());
            else if (bits < array.elementBits) { // LVGL's bytes: the low byte first
                lines.Add(element & 0xFFu, out.Text());
                lines.Add(element >> 8, out.Text());
            } else
                lines.Add(element, out.Text());
        }
        out.Maybe();
    }
    if (!binary)
        lines.Finish(out.Text());
    out.Text() += text.ArrayEnd(array);
}

PictureArray ArrayOf(const PixelFormat& format, const ImageOptions& image, const LoadedPicture& p,
                     const std::string& lvglFormat) {
    const PixelStorage storage(format, image.bitOrder, image.layout, p.picture.width,
                               p.picture.height);
    PictureArray a;
    a.name = p.name;
    a.width = p.picture.width;
    a.height = p.picture.height;
    a.elementBits = storage.ElementBits();
    a.elements = storage.Elements();
    a.rowBytes = storage.BandElements() * (a.elementBits / 8);
    a.lvglFormat = lvglFormat;
    return a;
}

} // namespace

std::string ImageOptionsError(const std::vector<std::string>& pictures, const CodeOptions& code,
                              const HeaderOptions& header, const ImageOptions& image,
                              const std::string& output) {
    const PixelFormat& f = *code.format;
    const std::string name(f.name);
    if (!image.name.empty() && pictures.size() > 1)
        return "--name names the array of a single picture; " + std::to_string(pictures.size()) +
               " are given (each is named after its file)";
    if (!image.name.empty()) {
        const NameProblem problem =
            FindNameProblem(image.name, image.form == ImageForm::Rust ? "Rust" : "C");
        if (problem != NameProblem::None)
            return "--name " + Quoted(image.name) + " " + DescribeNameProblem(problem);
    }
    if (image.layout == PixelLayout::Pages && !(f.grey == 1))
        return "--layout pages puts 8 rows of 1-bit pixels in a byte; " + name +
               " pixels are not 1 bit (take grey1)";
    if (image.bitOrder == BitOrder::Lsb && !PixelStorage::Packs(f))
        return "--bit-order orders the pixels that share a byte; " + name +
               " has a byte or more a pixel (take grey1, grey2 or grey4)";
    if (image.layout == PixelLayout::Pages && image.bitOrder == BitOrder::Lsb)
        return "--bit-order does not go with --layout pages (the top row is in the lowest bit)";
    if (image.progmem && image.form != ImageForm::C && image.form != ImageForm::Cpp)
        return "--progmem goes with --as c or cpp only";
    if (image.form == ImageForm::Binary && pictures.size() > 1)
        return "--as bin writes one picture's bytes; " + std::to_string(pictures.size()) +
               " are given";
    if (image.form == ImageForm::Binary && header.guard)
        return "--guard does not go with --as bin";
    if (image.form == ImageForm::Rust && header.guard)
        return "--guard does not go with --as rust (Rust has no include guards)";
    if (header.guard && header.guardName.empty() && output.empty())
        return "--guard needs a NAME (--guard=NAME) when the output goes to standard output";
    if (header.check && output.empty())
        return "--check needs -o FILE, the file to compare";
    if (image.form == ImageForm::Lvgl) {
        std::string lvgl, why;
        if (!FindLvglFormat(f, code.pixel, lvgl, why))
            return "--as lvgl cannot take " + name + (code.pixel.bgr ? " --bgr" : "") +
                   (code.pixel.swap ? " --swap" : "") + ": " + why;
    }
    return {};
}

int RunImage(const std::vector<std::string>& pictures, const std::string& output,
             const CodeOptions& code, const HeaderOptions& header, const ImageOptions& image,
             std::FILE* err) {
    const PixelFormat& format = *code.format;
    std::string lvglFormat, whyNot;
    if (image.form == ImageForm::Lvgl)
        FindLvglFormat(format, code.pixel, lvglFormat, whyNot);
    std::string guard;
    if (header.guard)
        guard = header.guardName.empty() ? GuardForPath(output) : header.guardName;
    const ImageText names(image.form, image.progmem, guard, {});
    std::vector<LoadedPicture> loaded;
    if (!LoadPictures(pictures, code, image, names, loaded, err))
        return 1;
    std::vector<PictureArray> arrays;
    std::vector<LegendPicture> legend;
    for (const LoadedPicture& p : loaded) {
        arrays.push_back(ArrayOf(format, image, p, lvglFormat));
        const PixelStorage storage(format, image.bitOrder, image.layout, p.picture.width,
                                   p.picture.height);
        const std::string type = image.form == ImageForm::Rust
                                     ? (arrays.back().elementBits == 16 ? "u16" : "u8")
                                     : (arrays.back().elementBits == 16 ? "uint16_t" : "uint8_t");
        legend.push_back(
            {p.name, FileNameOf(p.path), &p.picture, p.facts, storage.Describe(p.name, type)});
    }
    const ImageText text(image.form, image.progmem, guard,
                         ImageLegend(code, image, legend, lvglFormat));
    const FormatLevels levels(format);
    const bool crlf = image.crlf && image.form != ImageForm::Binary;
    const OutputTarget target{output, crlf, header.check};
    return WriteOutput(
        target,
        [&](OutputSink& sink) {
            Chunks out(sink);
            out.Text() += text.Begin();
            for (std::size_t i = 0; i < loaded.size(); ++i) {
                if (i > 0)
                    out.Text() += "\n";
                WriteArray(code, image, text, loaded[i], arrays[i], levels, out);
            }
            out.Text() += text.End();
            out.Flush();
            return true;
        },
        err);
}
