// Every pixel format in every form of --as: the text forms hold exactly the bytes the raw form
// writes (each element little-endian, as the array lies in an MCU's memory), and the count
// each declares is the elements it writes. A form that cannot take a format says so before
// anything is written.
#include "arrays/ImageForms.h"
#include "PixelFormat.h"
#include "PngBytes.h"
#include "ScratchDir.h"
#include "image/ImageCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Elements {
    std::uint64_t declared = 0; // the count in the array's declaration
    std::uint64_t written = 0;
    std::string bytes; // little-endian
};

// The elements of the first array in the text: the hex numbers between the line that opens
// it ("... = {" or "... = [") and the line that closes it.
Elements FirstArray(const std::string& text) {
    Elements e;
    std::size_t open = text.find(" = {\n");
    const std::size_t rust = text.find(" = [\n");
    if (open == std::string::npos || (rust != std::string::npos && rust < open))
        open = rust;
    if (open == std::string::npos)
        return e;
    const std::size_t count = text.find_last_of("[; ", text.find_last_of(']', open) - 1) + 1;
    e.declared = std::stoull(text.substr(count));
    const std::size_t close = text.find("\n}", open) < text.find("\n]", open)
                                  ? text.find("\n}", open)
                                  : text.find("\n]", open);
    for (std::size_t at = text.find("0x", open); at < close; at = text.find("0x", at)) {
        std::size_t digits = 0;
        const unsigned long value = std::stoul(text.substr(at + 2), &digits, 16);
        for (std::size_t byte = 0; byte < digits / 2; ++byte)
            e.bytes += static_cast<char>(value >> (8 * byte) & 0xFFu);
        ++e.written;
        at += 2 + digits;
    }
    return e;
}

TEST(ImageForms, EveryFormatInEveryFormHoldsTheRawBytes) {
    ScratchDir dir;
    const std::string picture = dir.File("pic.png");
    std::string rgba; // 5 x 3 colours of every kind, opaque
    for (unsigned i = 0; i < 15; ++i)
        rgba += Pixels({i * 53 % 256, i * 97 % 256, i * 31 % 256, 255});
    WriteBytes(picture, RgbaPng(5, 3, rgba));
    const ImageForm* raw = nullptr;
    for (const ImageForm& form : ImageForms())
        if (!form.language)
            raw = &form;
    ASSERT_NE(raw, nullptr);
    const InkOptions inks;
    OutputOptions output;
    output.path = dir.File("out");
    for (const PixelFormat& format : kPixelFormats) {
        SCOPED_TRACE(std::string(format.name));
        CodeOptions code;
        code.format = &format;
        ImageOptions image;
        image.form = raw;
        ASSERT_EQ(ImageOptionsError({picture}, code, inks, image, output), "");
        ASSERT_EQ(RunImage({picture}, code, inks, image, output, stderr), 0);
        const std::string bytes = ReadBytes(output.path);
        ASSERT_FALSE(bytes.empty());
        for (const ImageForm& form : ImageForms()) {
            if (!form.language)
                continue;
            SCOPED_TRACE(std::string(form.word));
            image.form = &form;
            const std::string error = ImageOptionsError({picture}, code, inks, image, output);
            if (!error.empty()) { // LVGL names some formats only
                EXPECT_TRUE(form.lvgl) << error;
                continue;
            }
            ASSERT_EQ(RunImage({picture}, code, inks, image, output, stderr), 0);
            const Elements e = FirstArray(ReadBytes(output.path));
            EXPECT_EQ(e.bytes, bytes);
            EXPECT_EQ(e.written, e.declared);
        }
    }
}

} // namespace
