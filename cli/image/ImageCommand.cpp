/*
 * Turns picture files into arrays of pixel values, as source text, as LVGL images or as plain
 * bytes. ImageOptionsError comes first and returns the first clash it finds; RunImage counts on
 * its having passed. RunImage loads the pictures whole, settles a palette and a value format for
 * each, measures the arrays and builds the legend, and then streams the output through Chunks. The
 * PixelStorage made by StorageOf is the shared ground: ArrayOf takes the declared sizes from it
 * and EachElement packs by it, so both have to be given the same part and options.
 */
#include "image/ImageCommand.h"

#include "arrays/ElementLines.h"
#include "arrays/ImageText.h"
#include "arrays/LvglFormats.h"
#include "arrays/LvglImageFile.h"
#include "arrays/PictureNames.h"
#include "files/CommandOutput.h"
#include "files/InputFile.h"
#include "image/ImageLegend.h"
#include "image/PictureForFormat.h"
#include "inks/InkLegend.h"
#include "mapping/FormatLevels.h"
#include "mapping/IndexPalette.h"
#include "mapping/InkColors.h"
#include "mapping/PaletteChoice.h"
#include "mapping/PictureEncoder.h"
#include "messages/Messages.h"
#include "names/IdentifierRules.h"
#include "names/IncludeGuard.h"
#include "text/PrintableText.h"

#include <map>
#include <memory>

namespace {

constexpr std::uint64_t kMaxLvglStride = 65535; // lv_image_header_t's 16 bits

// One picture from loading to writing; with --frames all, one frame of it. LoadPictures fills in
// what comes from the file, and RunImage adds transparentEntry and palette afterwards. The legend
// keeps pointers to the picture inside, so the vector of these must not grow or be reordered once
// RunImage has begun to describe them.
struct LoadedPicture {
    std::string path;
    std::string name;
    Picture picture;
    PictureFacts facts;
    std::string fileBytes;       // --raw: the file as it is
    std::vector<Rgb888> palette; // indexed: the colours its indices point at
    // LVGL's indexed picture with transparent pixels: they take one more entry, after the
    // colours, transparent (ARGB8888 0).
    bool transparentEntry = false;
    // --frames all: a frame of an animation, named after it (its name then _0, _1...); its
    // last frame holds every frame's delay.
    std::string animation;
    unsigned frame = 0, frames = 0;
    unsigned delayMs = 0;
    // Empty except in an animation's last frame. RunImage takes a filled list as the sign to write
    // the frames block, so filling it in other frames would repeat the block.
    std::vector<unsigned> delaysMs;
};

// An array of a picture: its values, one bit plane of them, or its palette.
struct ArrayPart {
    enum class Kind { Values, Plane, Palette };
    std::string name;
    Kind kind = Kind::Values;
    unsigned plane = 0; // the values' bit a plane holds
};

// There are two ways to ask for indices: a palette to read, or a number of colours to choose,
// where 0 means not asked for. ImageOptionsError refuses both together.
bool Indexed(const ImageOptions& image) {
    return !image.palette.empty() || image.colors != 0;
}

// A two-plane panel's picture is two arrays, as its driver takes them: the black/white plane
// (the code's bit 1), then the colour plane (bit 0), named after the colour's ink. An indexed
// picture is its palette in the format, then its indices; LVGL's map holds both.
std::vector<ArrayPart> PartsOf(const std::string& name, const InkOptions& inks,
                               const ImageOptions& image) {
    using Kind = ArrayPart::Kind;
    // LoadPictures asks here for the names to claim and RunImage for the arrays to write, so the
    // two agree on the parts. With a palette, a picture called logo gives logo_PALETTE and then
    // logo; as an LVGL image it gives logo alone.
    if (inks.panel && inks.panel->packing == InkPacking::Planes)
        return {{name + "_BW", Kind::Plane, 1},
                {ColorPlaneName(*inks.panel, name), Kind::Plane, 0}};
    if (Indexed(image) && !image.form->lvgl)
        return {{name + "_PALETTE", Kind::Palette, 0}, {name, Kind::Values, 0}};
    return {{name, Kind::Values, 0}};
}

// What a picture's values are: the format's own, a panel's ink codes, or indices into its
// palette (both as the values of a grey format of their width, which packs them), and what
// dithering asks for the nearest colour shown.
struct PictureValues {
    CodeOptions code;
    std::unique_ptr<ShownColors> shown;
};

// The entries of an indexed picture's palette: its colours, and the transparent one.
std::size_t PaletteEntries(const LoadedPicture& p) {
    // ArrayOf and EachElement read 0 as not indexed. The transparent entry has to count towards
    // the index width: 16 colours and the transparent one are 17 entries, more than 4-bit indices
    // can tell apart.
    return p.palette.size() + (p.transparentEntry ? 1 : 0);
}

// Below this alpha a pixel of an LVGL indexed picture takes the transparent entry.
constexpr unsigned kTransparentBelow = 128;

// The copy in v describes the values written, while given goes on describing the colours. For
// indices and ink codes the format becomes a grey one of their width and the pixel options go back
// to their defaults, so that --swap and --bgr act on the palette's colours, which EachElement
// encodes with given, and not on the indices.
PictureValues ValuesOf(const CodeOptions& given, const InkOptions& inks, const LoadedPicture& p) {
    PictureValues v{given, nullptr};
    if (!p.palette.empty() || p.transparentEntry) {
        v.code.format = &CodeFormat(IndexBits(PaletteEntries(p)));
        v.code.pixel = PixelOptions();
        // A colour's code is its own position, so the nearest colour found is at once the index to
        // write. The transparent entry is left out of this list, so no pixel is matched to it by
        // colour; EachElement puts its index in afterwards.
        std::vector<std::uint32_t> indices(p.palette.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<std::uint32_t>(i);
        v.shown = std::make_unique<InkColors>(p.palette, indices, inks.match);
    } else if (inks.panel) {
        v.code.format = &CodeFormat(inks.panel->bitsPerPixel);
        v.code.pixel = PixelOptions();
        v.shown = std::make_unique<InkColors>(PanelInks(inks));
    } else
        v.shown = std::make_unique<FormatLevels>(*given.format);
    return v;
}

PixelStorage StorageOf(const PictureValues& v, const CodeOptions& given, const InkOptions& inks,
                       const ImageOptions& image, const LoadedPicture& p, const ArrayPart& part) {
    switch (part.kind) {
    case ArrayPart::Kind::Palette:
        // A palette is packed as a picture one row high and as wide as it has colours, in the
        // format asked for. The picture's own layout, bit order and stride do not apply to it.
        return PixelStorage(*given.format, BitOrder::Msb, PixelLayout::Rows,
                            static_cast<unsigned>(p.palette.size()), 1);
    case ArrayPart::Kind::Plane:
        return PixelStorage(CodeFormat(1), image.bitOrder, image.layout, p.picture.width,
                            p.picture.height);
    case ArrayPart::Kind::Values:
        break;
    }
    // The panel's packing decides the bit order here, ahead of --bit-order, since the driver
    // expects its own. --bit-order lsb with a panel has been refused by ImageOptionsError, so no
    // choice of the user's is lost.
    const bool lowFirst = inks.panel && inks.panel->packing == InkPacking::PackedLowFirst;
    return PixelStorage(*v.code.format, lowFirst ? BitOrder::Lsb : image.bitOrder, image.layout,
                        p.picture.width, p.picture.height, image.stride);
}

// LVGL's indexed map begins with its palette: 2^bits ARGB8888 entries as they lie in memory
// (blue, green, red, alpha), those past the colours 0 (the transparent entry among them).
std::vector<std::uint32_t> LvglPaletteBytes(const LoadedPicture& p) {
    const std::vector<Rgb888>& palette = p.palette;
    // An item holds one byte of the map, not one entry. With 4-bit indices that is 4 << 4 = 64
    // bytes, or 16 entries of 4 bytes, however few colours there are. The zero fill is what makes
    // the transparent entry: it lies just past the last colour, and its alpha stays 0.
    std::vector<std::uint32_t> bytes(std::size_t{4} << IndexBits(PaletteEntries(p)), 0);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        bytes[4 * i] = palette[i].b;
        bytes[4 * i + 1] = palette[i].g;
        bytes[4 * i + 2] = palette[i].r;
        bytes[4 * i + 3] = 255;
    }
    return bytes;
}

// The pixels of alpha kTransparentBelow and over, in a row: what an LVGL indexed picture's
// colours are chosen from.
Picture OpaquePixels(const Picture& picture) {
    // The result is a list of colours to choose from, not an image: a single row with its alpha
    // set to 255. An alpha of 128 is kept and 127 is dropped, the same limit by which EachElement
    // gives a pixel the transparent index. With no pixel kept, width and height are 0, which the
    // caller has to test for before choosing colours.
    Picture opaque;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
        if (picture.rgba[i + 3] >= kTransparentBelow)
            opaque.rgba.insert(opaque.rgba.end(),
                               {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2], 255});
    opaque.width = static_cast<unsigned>(opaque.rgba.size() / 4);
    opaque.height = opaque.width != 0 ? 1 : 0;
    return opaque;
}

// Reads, names and checks every picture before anything is written; false after the message.
bool LoadPictures(const std::vector<std::string>& pictures, const PixelFormat& format,
                  const InkOptions& inks, const ImageOptions& image, const ImageText& text,
                  std::vector<LoadedPicture>& loaded, std::FILE* err) {
    // The map spans the whole run, since the arrays of all the pictures share one output. A name
    // that is already there stays with its first owner, which is how the message can tell which
    // file took it.
    std::map<std::string, std::string> owners; // every name brought in -> its picture's path
    const auto claim = [&](const std::vector<std::string>& names, const std::string& path) {
        for (const std::string& name : names) {
            const auto [owner, added] = owners.emplace(name, path);
            if (!added) {
                Report(err, PlaceMessage(PrintablePath(path),
                                         "its array's name " + name + " is also taken by " +
                                             PrintablePath(owner->second) + " (rename a file)"));
                return false;
            }
        }
        return true;
    };
    // A part can bring in more than one name, as NamesOf returns a list, and all of them are
    // claimed for the same path. The first clash stops the claiming, after claim has reported it.
    const auto claimParts = [&](const std::string& name, const std::string& path) {
        for (const ArrayPart& part : PartsOf(name, inks, image))
            if (!claim(text.NamesOf(part.name), path))
                return false;
        return true;
    };
    for (const std::string& path : pictures) {
        LoadedPicture p;
        p.path = path;
        p.name = image.name.empty() ? PictureName(path, NamingLanguage(*image.form)) : image.name;
        if (image.frames == Frames::All) {
            GifAnimation animation;
            PictureFacts facts;
            // The names that belong to the animation as a whole are claimed once, before the file
            // is read, so a clash is told without decoding it. The names of the frames have to
            // wait until their number is known.
            if (!claim(text.FrameNamesOf(p.name), path) ||
                !ReadFramesFor(path, format, inks, image, animation, facts, err))
                return false;
            const unsigned frames = static_cast<unsigned>(animation.frames.size());
            for (unsigned i = 0; i < frames; ++i) {
                LoadedPicture f;
                f.path = path;
                f.animation = p.name;
                f.name = ImageText::FrameName(p.name, i);
                f.frame = i;
                f.frames = frames;
                f.picture = std::move(animation.frames[i]);
                f.facts = facts;
                f.delayMs = animation.delaysMs[i];
                // The delays go with the last frame so that the block made from them is written
                // once, after the arrays of all the frames. For three frames that is the one with
                // i = 2.
                if (i + 1 == frames)
                    f.delaysMs = animation.delaysMs;
                if (!claimParts(f.name, path))
                    return false;
                loaded.push_back(std::move(f));
            }
            continue;
        }
        if (!claimParts(p.name, path))
            return false;
        if (image.raw) {
            std::string error;
            // The file is decoded although its own bytes are what gets written: the descriptor
            // needs the picture's width and height, and its transparency decides between the RAW
            // and RAW_ALPHA formats. The last argument receives the bytes themselves.
            if (!ReadPictureFile(path, p.picture, p.facts, error, kMaxPicturePixels,
                                 &p.fileBytes)) {
                Report(err, error);
                return false;
            }
            if (std::string(p.facts.kind) == "BMP") {
                Report(err, PlaceMessage(PrintablePath(path),
                                         "a BMP, which LVGL 9's BMP decoder reads from files "
                                         "only: give lv_image_set_src the file's path"));
                return false;
            }
        } else if (!ReadPictureFor(path, format, inks, image, p.picture, p.facts, err))
            return false;
        // p is moved away here, pixels and file bytes with it, so nothing may read it after this.
        // A return of false leaves the pictures loaded so far in the vector, and RunImage then
        // stops without using them.
        loaded.push_back(std::move(p));
    }
    return true;
}

// Collects text and hands it to the sink in pieces of about 64 KiB.
class Chunks {
public:
    // The reserve leaves 256 characters above the limit, because Maybe looks at the size after
    // text has been added: a piece goes out once it has reached 65536 characters, often a little
    // more.
    explicit Chunks(OutputSink& sink) : m_sink(sink) { m_text.reserve(kChunk + 256); }
    std::string& Text() { return m_text; }
    void Maybe() {
        if (m_text.size() >= kChunk)
            Flush();
    }
    // The sink gets what has gathered, and the buffer is emptied for reuse. There is no destructor
    // that does this, so whoever fills a Chunks has to call it once at the end, or the last piece
    // is lost.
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
    // A width of 16 gives two bytes, low one first, and any other width gives the low byte alone:
    // 0xF800 becomes 0x00, 0xF8.
    out += static_cast<char>(element & 0xFFu);
    if (bits == 16)
        out += static_cast<char>(element >> 8 & 0xFFu);
}

// One picture's array as elements, band by band: its values (or one bit plane of them) as the
// storage packs them, or its palette; newBand() before each band, add(element) for each.
template <typename NewBand, typename Add>
void EachElement(const PictureValues& v, const CodeOptions& given, const InkOptions& inks,
                 const ImageOptions& image, const LoadedPicture& p, const ArrayPart& part,
                 NewBand newBand, Add add) {
    const unsigned width = p.picture.width, height = p.picture.height;
    // CompressedMap and WriteArray both get their elements through here, the one to gather bytes
    // and the other to print or write them, so a compressed map holds the same data as a plain
    // one.
    const PixelStorage storage = StorageOf(v, given, inks, image, p, part);
    if (part.kind == ArrayPart::Kind::Palette) {
        // The colours are encoded with given, which still has the format and byte order asked for;
        // v.code already describes the indices. They go out as one band and the function ends
        // there, as a palette has no rows to dither.
        std::vector<std::uint32_t> values, elements(storage.BandElements());
        for (const Rgb888& c : p.palette)
            values.push_back(EncodePixel(*given.format, given.pixel, c));
        storage.PackBand(values.data(), 1, elements.data());
        newBand();
        for (std::uint32_t element : elements)
            add(element);
        return;
    }
    // LVGL's palette goes ahead of the indices in the same array, as a band of its own. ArrayOf
    // adds the same number of elements to the declared size, so the two conditions have to stay
    // alike.
    if (image.form->lvgl && PaletteEntries(p) != 0) {
        newBand();
        for (std::uint32_t byte : LvglPaletteBytes(p))
            add(byte);
    }
    // A format of two planes is encoded twice, the same values each time.
    for (unsigned plane = 0; plane < storage.Planes(); ++plane) {
        // The encoder hands out the rows in order from the top, so a second plane needs a new one
        // that starts again at the first row.
        PictureEncoder encoder(p.picture, *v.code.format, v.code.pixel, image.dither, *v.shown);
        std::vector<std::uint32_t> values(std::size_t{width} * storage.BandRows());
        std::vector<std::uint32_t> elements(storage.BandElements(plane));
        for (unsigned band = 0; band < storage.Bands(); ++band) {
            // The last band can be short: 20 rows in bands of 8 give 8, 8 and 4. The buffer then
            // still holds rows of the band before, which is why PackBand is told how many count.
            const unsigned rows = std::min(storage.BandRows(), height - band * storage.BandRows());
            for (unsigned r = 0; r < rows; ++r) {
                std::uint32_t* row = values.data() + std::size_t{r} * width;
                encoder.NextRow(row);
                // The encoder has given these pixels the index of some colour, which is replaced
                // here, so this has to come after NextRow and before the packing. The index is the
                // one just past the colours: with 15 colours it is 15, the entry LvglPaletteBytes
                // leaves at 0.
                if (p.transparentEntry) {
                    const std::uint8_t* pixel = p.picture.Row(band * storage.BandRows() + r);
                    for (unsigned x = 0; x < width; ++x)
                        if (pixel[4 * x + 3] < kTransparentBelow)
                            row[x] = static_cast<std::uint32_t>(p.palette.size());
                }
            }
            // Each code is cut down to the one bit this plane holds. The code 2, binary 10, gives
            // 1 in plane 1, the black/white array, and 0 in plane 0, the colour array.
            if (part.kind == ArrayPart::Kind::Plane)
                for (std::uint32_t& value : values)
                    value = value >> part.plane & 1u;
            storage.PackBand(values.data(), rows, elements.data(), plane);
            newBand();
            for (std::uint32_t element : elements)
                add(element);
        }
    }
}

// An LVGL picture's map as LVGL 9 reads it compressed: the compressed header, then the bytes
// compressed by the method --compress names; RLE in blocks of a pixel's bytes (2 for
// RGB565A8, whose planes LVGL decompresses as one).
std::string CompressedMap(const PictureValues& v, const CodeOptions& given, const InkOptions& inks,
                          const ImageOptions& image, const LoadedPicture& p, const ArrayPart& part,
                          const PictureArray& array) {
    // The map is gathered whole, palette included, because the compressor takes all the bytes in
    // one call. array must still describe the uncompressed elements here: its width decides how
    // they are split into bytes.
    std::string bytes;
    bytes.reserve(array.elements * array.elementBits / 8);
    EachElement(
        v, given, inks, image, p, part, [] {},
        [&](std::uint32_t e) { AppendLittleEndian(e, array.elementBits, bytes); });
    const PixelFormat& f = *v.code.format;
    // The block follows the format of the values written, which for an indexed picture is the
    // index format. RGB565 has 16 / 8 = 2 bytes a block, and pixels that share a byte are taken a
    // byte at a time. For RGB565A8 the alpha bits are taken off first: (24 - 8) / 8 = 2.
    const unsigned blockBytes = f.alphaPlane             ? (f.storage - f.alpha) / 8
                                : PixelStorage::Packs(f) ? 1
                                                         : f.storage / 8;
    return LvglCompressedData(image.compress, bytes, blockBytes);
}

// One picture's array as text or bytes: its elements, or the map's bytes given (compressed,
// or a file's own).
void WriteArray(const PictureValues& v, const CodeOptions& given, const InkOptions& inks,
                const ImageOptions& image, const ImageText& text, const LoadedPicture& p,
                const ArrayPart& part, const PictureArray& array, const std::string* mapBytes,
                Chunks& out) {
    const bool binary = !image.form->language;
    const unsigned bits = text.WrittenBits(array);
    ElementLines lines(bits);
    // Three ways out for an element: raw bytes when the form has no language, two list items when
    // the text is written in narrower units than the array's elements, or one item as it is. Split
    // in two, 0xF800 is written as 0x00 and then 0xF8.
    const auto add = [&](std::uint32_t element) {
        if (binary)
            AppendLittleEndian(element, array.elementBits, out.Text());
        else if (bits < array.elementBits) { // LVGL's bytes: the low byte first
            lines.Add(element & 0xFFu, out.Text());
            lines.Add(element >> 8, out.Text());
        } else
            lines.Add(element, out.Text());
    };
    out.Text() += text.ArrayBegin(array);
    // Ready bytes take the place of the packed elements. RunImage has set such an array's
    // elementBits to 8, so add puts out one byte for each. The cast to unsigned char keeps a byte
    // such as 0xFF at 255 where char is signed.
    if (mapBytes) {
        lines.NewBand();
        for (char byte : *mapBytes) {
            add(static_cast<unsigned char>(byte));
            out.Maybe();
        }
    } else
        EachElement(
            v, given, inks, image, p, part,
            [&] {
                lines.NewBand();
                out.Maybe();
            },
            add);
    // Finish belongs to the lines of text; a binary form never used them and must get no extra
    // characters.
    if (!binary)
        lines.Finish(out.Text());
    out.Text() += text.ArrayEnd(array);
}

PictureArray ArrayOf(const PictureValues& v, const CodeOptions& given, const InkOptions& inks,
                     const ImageOptions& image, const LoadedPicture& p, const ArrayPart& part,
                     const std::string& lvglFormat) {
    const PixelStorage storage = StorageOf(v, given, inks, image, p, part);
    PictureArray a;
    a.name = part.name;
    // The sizes of a palette part are those StorageOf gives it: one row of as many columns as
    // there are colours.
    a.width = part.kind == ArrayPart::Kind::Palette ? static_cast<unsigned>(p.palette.size())
                                                    : p.picture.width;
    a.height = part.kind == ArrayPart::Kind::Palette ? 1 : p.picture.height;
    a.elementBits = storage.ElementBits();
    a.elements = storage.Elements();
    a.rowBytes = storage.RowBytes();
    a.lvglFormat = lvglFormat;
    // The palette's bytes count as elements of the same array, so with 4-bit indices 64 are added
    // to those of the rows. The format name passed in does not fit indices, and one made from
    // their width takes its place, such as LV_COLOR_FORMAT_I4. rowBytes stays that of a row of
    // indices.
    if (image.form->lvgl && PaletteEntries(p) != 0) {
        a.elements += LvglPaletteBytes(p).size();
        a.lvglFormat = "LV_COLOR_FORMAT_I" + std::to_string(IndexBits(PaletteEntries(p)));
    }
    return a;
}

} // namespace

std::string ImageOptionsError(const std::vector<std::string>& pictures, const CodeOptions& code,
                              const InkOptions& inks, const ImageOptions& image,
                              const OutputOptions& output) {
    // The checks return at the first problem, and later ones lean on earlier ones: once a panel
    // with an LVGL form has been refused, the rest need not think of that pair. A new check
    // belongs after those it takes for granted.
    const PixelFormat& f = *code.format;
    const std::string name(f.name);
    const std::string alphaOnly = AlphaOnlyError(f, inks, image);
    if (!alphaOnly.empty())
        return alphaOnly;
    if (!image.name.empty() && pictures.size() > 1)
        return "--name names the array of a single picture; " + std::to_string(pictures.size()) +
               " are given (each is named after its file)";
    if (!image.name.empty()) {
        const NameProblem problem = FindNameProblem(image.name, NamingLanguage(*image.form).name);
        if (problem != NameProblem::None)
            return "--name " + Quoted(image.name) + " " + DescribeNameProblem(problem);
    }
    // The ink options are told whether there is a palette to match colours against, since a match
    // can serve a palette as well as a panel.
    const std::string inkError =
        InkOptionsError(inks, code, Indexed(image) ? PaletteMatch::Given : PaletteMatch::NotGiven);
    if (!inkError.empty())
        return inkError;
    if (inks.panel) {
        const std::string panel = "--panel " + std::string(inks.panel->name);
        if (image.form->lvgl)
            return panel + " writes the driver's codes, which LVGL 9 cannot draw (its I1, I2 " +
                   "and I4 take a palette of colours): take --as c, cpp, rust or bin";
        if (image.layout == PixelLayout::Pages || image.bitOrder == BitOrder::Lsb)
            return panel + " packs the codes as the driver takes them (rows, the leftmost " +
                   "pixel in the top bits): --layout and --bit-order do not go with it";
    }
    if (!image.palette.empty() && image.colors != 0)
        return "--palette and --colors do not go together: the palette's colours, or N chosen";
    if (Indexed(image)) {
        const std::string from = image.palette.empty() ? "--colors" : "--palette";
        if (inks.panel)
            return from + " and --panel do not go together: a panel's inks are its palette";
        if (image.layout == PixelLayout::Pages)
            return from + " writes indices row after row: --layout pages goes with grey1";
        if (image.form->lvgl && image.bitOrder == BitOrder::Lsb)
            return "LVGL 9 takes the leftmost index in a byte's top bits: --bit-order lsb does "
                   "not go with --as lvgl";
    }
    if (image.form->lvgl && image.bitOrder == BitOrder::Lsb && PixelStorage::Packs(f) &&
        !inks.panel && !Indexed(image))
        return "LVGL 9 takes the leftmost pixel in a byte's top bits: --bit-order lsb does not "
               "go with --as " +
               std::string(image.form->word);
    if (image.layout == PixelLayout::Pages && !(f.grey == 1))
        return "--layout pages puts 8 rows of 1-bit pixels in a byte; " + name +
               " pixels are not 1 bit (take grey1)";
    if (image.bitOrder == BitOrder::Lsb && !PixelStorage::Packs(f) && !Indexed(image))
        return "--bit-order orders the pixels that share a byte; " + name +
               " has a byte or more a pixel (take grey1, grey2 or grey4)";
    if (image.layout == PixelLayout::Pages && image.bitOrder == BitOrder::Lsb)
        return "--bit-order does not go with --layout pages (the top row is in the lowest bit)";
    const std::string as = "--as " + std::string(image.form->word);
    if (image.progmem && !image.form->progmem)
        return "--progmem goes with --as " + ProgmemFormWords() + " only";
    if (!image.form->language && pictures.size() > 1)
        return as + " writes one picture's bytes; " + std::to_string(pictures.size()) +
               " are given";
    // Both functions are called before the loop starts, as the list is built first; the guard's
    // error is told ahead of the output's.
    for (const std::string& error : {IncludeGuardError(output, image.form->language, as, "output"),
                                     OutputOptionsError(output, "output")})
        if (!error.empty())
            return error;
    if (image.raw) {
        const FitOptions& fit = image.fit;
        if (!image.form->lvgl || image.form->lvglFileHeader)
            return "--raw puts the picture file's own bytes in LVGL's descriptor: it goes with "
                   "--as lvgl (LVGL opens a file by its path itself)";
        if (image.frames == Frames::All)
            return "--raw writes a GIF's own bytes for LVGL's lv_gif, which plays its frames "
                   "itself: --frames all does not go with it";
        // formatGiven is asked and not the format itself, because code.format points at a format
        // whether or not the user named one. An option added later that changes the pixels has to
        // be added to this list and to the message below.
        if (code.formatGiven || code.pixel.swap || code.pixel.bgr || image.dither != Dither::None ||
            image.background || Indexed(image) || inks.panel || image.stride != 0 ||
            image.compress != LvglCompression::None || image.alphaSourceGiven || fit.crop ||
            fit.rotate != 0 || fit.flip != Flip::None || fit.resize || fit.Tone() ||
            image.bitOrder != BitOrder::Msb || image.layout != PixelLayout::Rows)
            return "--raw writes the picture file's own bytes: the options that make its pixels "
                   "(--format, --rule, --swap, --bgr, --dither, --background, --palette, "
                   "--colors, --panel, --stride, --compress, --alpha-from, --bit-order, --layout "
                   "and the steps that fit a picture) do not go with it";
    }
    if (image.frames == Frames::All && image.form->framesBlock.empty())
        return "--frames all writes each frame and their delays: it goes with --as " +
               FramesFormWords();
    if (image.compress != LvglCompression::None && !image.form->lvgl)
        return "--compress writes LVGL's compressed layout: it goes with --as " + LvglFormWords();
    if (image.stride != 0 && !image.form->lvgl)
        return "--stride pads the rows of an LVGL image: it goes with --as " + LvglFormWords();
    if (image.stride != 0 && image.layout == PixelLayout::Pages)
        return "--stride pads rows, and --layout pages writes columns";
    // An indexed picture is left out because its LVGL format follows from the width of its
    // indices, not from --format. For the others LVGL must have a format that matches the channel
    // and byte order too, and why says what stands in the way.
    if (image.form->lvgl && !inks.panel && !Indexed(image)) {
        std::string lvgl, why;
        if (!FindLvglFormat(f, code.pixel, lvgl, why))
            return as + " cannot take " + name + (code.pixel.bgr ? " --bgr" : "") +
                   (code.pixel.swap ? " --swap" : "") + ": " + why;
    }
    return {};
}

int RunImage(const std::vector<std::string>& pictures, const CodeOptions& code,
             const InkOptions& inks, const ImageOptions& image, const OutputOptions& output,
             std::FILE* err) {
    // Reading, checking and compressing all come before WriteOutput, so a picture refused on the
    // way returns 1 with no output begun.
    std::vector<Rgb888> palette;
    if (!image.palette.empty() && !ReadIndexPalette(image.palette, palette, err))
        return 1;
    // What a picture is checked against: a panel's or an index's grey values have no alpha
    // (LVGL's indexed pictures keep it all the same: ReadPictureFor).
    const bool lvglIndexed = Indexed(image) && image.form->lvgl;
    const PixelFormat& readAs = inks.panel || Indexed(image) ? CodeFormat(8) : *code.format;
    std::string lvglFormat, whyNot;
    // The result is not looked at, as ImageOptionsError has already refused the formats that have
    // no LVGL name. For indexed pictures lvglFormat stays empty here and ArrayOf fills in the
    // name.
    if (image.form->lvgl && !inks.panel && !Indexed(image))
        FindLvglFormat(*code.format, code.pixel, lvglFormat, whyNot);
    const std::string guard = GuardName(output);
    // This first ImageText serves to work out names and has no legend, which cannot be made until
    // the pictures are loaded and measured. The text written comes from a second one below, with
    // the same form and guard.
    const ImageText names(*image.form, image.progmem, guard, {});
    std::vector<LoadedPicture> loaded;
    if (!LoadPictures(pictures, readAs, inks, image, names, loaded, err))
        return 1;
    // These lists run parallel to loaded, one item a picture. compressed does so too when it is
    // filled, because --compress needs an LVGL form and PartsOf gives such a picture a single
    // part. A second part there would break the index used when writing.
    std::vector<PictureValues> values;
    std::vector<std::vector<ArrayPart>> parts;
    std::vector<std::vector<PictureArray>> arrays;
    std::vector<LegendPicture> legend;
    std::vector<std::string> compressed; // with --compress: each picture's map, compressed
    for (LoadedPicture& p : loaded) {
        // This has to be settled before the palette and ValuesOf: it takes one of the colours to
        // choose and counts towards the index width.
        p.transparentEntry = lvglIndexed && HasTransparency(p.picture);
        // With no number of colours given, this is the palette read above, or an empty one for a
        // picture that is not indexed.
        if (image.colors == 0)
            p.palette = palette;
        else if (!p.transparentEntry)
            p.palette = ChoosePalette(p.picture, image.colors);
        else {
            const Picture opaque = OpaquePixels(p.picture);
            // A picture wholly transparent still has one colour, which no pixel takes.
            p.palette = opaque.width == 0 ? std::vector<Rgb888>{{0, 0, 0}}
                                          : ChoosePalette(opaque, image.colors - 1);
        }
        // A palette that fills the index range has no number left for the transparent entry.
        // Chosen colours have made room for it already, so this is for a palette the user gave.
        if (p.transparentEntry && p.palette.size() >= kMaxIndexColors) {
            Report(err, PlaceMessage(PrintablePath(p.path),
                                     "has transparent pixels, and its palette's " +
                                         std::to_string(p.palette.size()) +
                                         " colours leave no index for them (give --background "
                                         "COLOUR to lay them over)"));
            return 1;
        }
        values.push_back(ValuesOf(code, inks, p));
        // The stride is checked against the format of the values, so ValuesOf has to come first:
        // the bytes a row needs depend on the index width, which is not known before the palette
        // is.
        const std::string stride = image.stride == 0
                                       ? ""
                                       : PixelStorage::StrideProblem(*values.back().code.format,
                                                                     p.picture.width, image.stride);
        if (!stride.empty()) {
            Report(err, PlaceMessage(PrintablePath(p.path), stride));
            return 1;
        }
        parts.push_back(PartsOf(p.name, inks, image));
        arrays.emplace_back();
        LegendPicture l;
        l.name = p.name;
        l.source = FileNameOf(p.path);
        l.picture = &p.picture;
        l.facts = p.facts;
        l.colors = p.palette.size();
        l.transparentEntry = p.transparentEntry;
        l.animation = p.animation;
        l.frame = p.frame;
        l.frames = p.frames;
        l.delayMs = p.delayMs;
        for (const ArrayPart& part : parts.back()) {
            const PictureArray a = ArrayOf(values.back(), code, inks, image, p, part, lvglFormat);
            // The header's stride field has 16 bits. At 2 bytes a pixel, 32767 pixels make a row
            // of 65534 bytes and pass, while 32768 make 65536 and are refused.
            if (image.form->lvgl && a.rowBytes > kMaxLvglStride) {
                Report(err, PlaceMessage(PrintablePath(p.path),
                                         "a row of " + std::to_string(a.rowBytes) +
                                             " bytes is more than LVGL 9's header holds (" +
                                             std::to_string(kMaxLvglStride) + ")"));
                return 1;
            }
            const std::string type(TypeFor(NamingLanguage(*image.form), a.elementBits));
            l.storage.push_back(
                StorageOf(values.back(), code, inks, image, p, part).Describe(part.name, type));
            l.lvglFormat = a.lvglFormat;
            arrays.back().push_back(a);
            if (image.raw) {
                // The array was measured as if its pixels were to be packed; now it is described
                // as the file's bytes, with its width and height kept. The legend line is replaced
                // as well, or it would tell of a packing that is not there.
                PictureArray& raw = arrays.back().back();
                raw.elementBits = 8;
                raw.elements = p.fileBytes.size();
                raw.rowBytes = 0;
                raw.lvglFormat = HasTransparency(p.picture) ? "LV_COLOR_FORMAT_RAW_ALPHA"
                                                            : "LV_COLOR_FORMAT_RAW";
                l.lvglFormat = raw.lvglFormat;
                l.fileBytes = p.fileBytes.size();
                l.storage.back() = part.name + ": the file's " +
                                   std::to_string(p.fileBytes.size()) + " bytes as they are (" +
                                   p.facts.kind + "), for LVGL's own decoder of it.";
            }
            if (image.compress != LvglCompression::None) {
                // a is a copy and still has the uncompressed sizes, which the call and rawBytes
                // need. The entry in arrays is changed only afterwards, to bytes, the compressed
                // length and the flag that tells LVGL to decompress.
                compressed.push_back(CompressedMap(values.back(), code, inks, image, p, part, a));
                l.rawBytes = a.elements * a.elementBits / 8;
                l.compressedBytes = compressed.back().size();
                PictureArray& packed = arrays.back().back();
                packed.elementBits = 8;
                packed.elements = compressed.back().size();
                packed.lvglFlags = kLvglImageCompressed;
            }
        }
        legend.push_back(l);
    }
    const ImageText text(*image.form, image.progmem, guard, ImageLegend(code, inks, image, legend));
    OutputTarget target = output.Target(false);
    target.crlf = target.crlf && image.form->language; // bytes alone have no lines
    return WriteOutput(
        target,
        [&](OutputSink& sink) {
            Chunks out(sink);
            out.Text() += text.Begin();
            for (std::size_t i = 0; i < loaded.size(); ++i)
                for (std::size_t k = 0; k < parts[i].size(); ++k) {
                    // A blank line parts the arrays in source text; a form without a language gets
                    // its bytes alone.
                    if ((i > 0 || k > 0) && image.form->language)
                        out.Text() += "\n";
                    WriteArray(values[i], code, inks, image, text, loaded[i], parts[i][k],
                               arrays[i][k],
                               image.raw            ? &loaded[i].fileBytes
                               : compressed.empty() ? nullptr
                                                    : &compressed[i],
                               out);
                    // The block waits for the last part of the frame, so that an indexed frame's
                    // palette and indices both stand before it.
                    if (k + 1 == parts[i].size() && !loaded[i].delaysMs.empty())
                        out.Text() +=
                            "\n" + text.FramesBlock(loaded[i].animation, loaded[i].delaysMs);
                }
            out.Text() += text.End();
            out.Flush();
            return true;
        },
        err);
}
