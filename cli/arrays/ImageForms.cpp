/*
 * Holds the output forms as a table of text templates and flags, and answers questions about it.
 * The templates carry {field} places that are filled for each array, and the flags say how the
 * elements are written and which options a form takes. The functions below derive their answers
 * from the rows, so a message that lists forms follows the table without an edit of its own.
 */
#include "arrays/ImageForms.h"

namespace {

// LVGL's own header, by either of the paths its projects use, and its alignment attribute
// where the configuration defines none.
constexpr std::string_view kLvglIncludes = "#if defined(LV_LVGL_H_INCLUDE_SIMPLE)\n"
                                           "#include \"lvgl.h\"\n"
                                           "#else\n"
                                           "#include \"lvgl/lvgl.h\"\n"
                                           "#endif\n\n"
                                           "#ifndef LV_ATTRIBUTE_MEM_ALIGN\n"
                                           "#define LV_ATTRIBUTE_MEM_ALIGN\n"
                                           "#endif\n\n";

// The fields are given by position: the four flags just before the help text are progmem, bytes,
// lvgl and lvglFileHeader, and a new field in the struct needs its place in the rows too. Braces
// that enclose no field name are plain source text, so in "{\n{delays}};" only {delays} is
// replaced. In the lvgl row {name} is the descriptor and the elements lie in {name}_map, which is
// why dataSuffix is "_map" there. Rows with a null language have empty templates.
const ImageForm kImageForms[] = {
    {"c", &kCLanguage,
     "#define {name}_WIDTH {width}\n#define {name}_HEIGHT {height}\n"
     "static const {type} {name}[{count}]{flash} = {\n",
     "};\n", "", true, "", true, false, false, false,
     "C header: static const uint8_t/uint16_t arrays,\n<stdint.h> (the default)",
     "#define {name}_FRAME_COUNT {count}\n"
     "static const uint32_t {name}_DELAYS_MS[{count}] = {\n{delays}};\n"},
    {"cpp", &kCLanguage,
     "constexpr unsigned {name}_WIDTH = {width};\nconstexpr unsigned {name}_HEIGHT = {height};\n"
     "constexpr {type} {name}[{count}]{flash} = {\n",
     "};\n", "", true, "", true, false, false, false, "C++ header: constexpr arrays, <stdint.h>",
     "constexpr unsigned {name}_FRAME_COUNT = {count};\n"
     "constexpr uint32_t {name}_DELAYS_MS[{count}] = {\n{delays}};\n"},
    {"rust", &kRustLanguage,
     "{allow}pub const {name}_WIDTH: usize = {width};\n"
     "{allow}pub const {name}_HEIGHT: usize = {height};\n"
     "{allow}pub static {name}: [{type}; {count}] = [\n",
     "];\n", "", false, "", false, false, false, false, "Rust: pub static arrays",
     "{allow}pub const {name}_FRAME_COUNT: usize = {count};\n"
     "{allow}pub static {name}_DELAYS_MS: [u32; {count}] = [\n{delays}];\n"},
    {"lvgl", &kCLanguage,
     "#define {name}_WIDTH {width}\n#define {name}_HEIGHT {height}\n"
     "static const LV_ATTRIBUTE_MEM_ALIGN {type} {name}_map[{count}] = {\n",
     "};\n\n"
     "const lv_image_dsc_t {name} = {\n"
     "    .header.magic = LV_IMAGE_HEADER_MAGIC,\n"
     "    .header.cf = {cf},\n"
     "    .header.flags = {flags},\n"
     "    .header.w = {width},\n"
     "    .header.h = {height},\n"
     "    .header.stride = {stride},\n"
     "    .data_size = sizeof({name}_map),\n"
     "    .data = {name}_map,\n"
     "};\n",
     "_map", false, kLvglIncludes, false, true, true, false,
     "LVGL 9 C file: the bytes and an lv_image_dsc_t\nin the colour format LVGL names for them",
     "#define {name}_FRAME_COUNT {count}\n"
     "const uint32_t {name}_DELAYS_MS[{count}] = {\n{delays}};\n"
     "/* lv_animimg shows every frame for the same time: one round of them as long as the\n"
     "   delays' sum is lv_animimg_set_duration(img, {name}_DURATION_MS). */\n"
     "#define {name}_DURATION_MS {total}\n"
     "\n"
     "/* lv_animimg_set_src(img, {name}_FRAMES, {name}_FRAME_COUNT); */\n"
     "const void * {name}_FRAMES[{count}] = {\n{frames}};\n"},
    {"lvgl-bin", nullptr, "", "", "", false, "", false, true, true, true,
     "LVGL 9 binary image file (lv_image_set_src(img,\n\"S:/NAME.bin\")): its 12-byte "
     "header, then the\nbytes of --as lvgl's map (one picture)",
     ""},
    {"bin", nullptr, "", "", "", false, "", false, true, false, false,
     "raw bytes, as the C array lies in a little-endian\nMCU's memory (one picture)", ""},
};

} // namespace

Table<ImageForm> ImageForms() {
    return kImageForms;
}

// Naming rules should be asked for here and not through form.language, which is null for lvgl-bin
// and bin.
const Language& NamingLanguage(const ImageForm& form) {
    return form.language ? *form.language : kCLanguage;
}

namespace {

// The words of the forms a test marks, "c, cpp or rust".
template <typename Marked> std::string FormWords(Marked marked) {
    // Stays empty when no form is marked.
    std::string words;
    std::size_t left = 0;
    // Counted beforehand, because the separator after a word depends on how many words are still
    // to come.
    for (const ImageForm& f : kImageForms)
        left += marked(f);
    // left drops by one before the separator is chosen. With four words it is 3, 2, 1 and 0 after
    // them, which gives "c, cpp, rust or lvgl"; a single word gets no separator.
    for (const ImageForm& f : kImageForms)
        if (marked(f))
            words += std::string(f.word) + (--left > 1 ? ", " : left == 1 ? " or " : "");
    return words;
}

} // namespace

std::string ProgmemFormWords() {
    return FormWords([](const ImageForm& f) { return f.progmem; });
}

std::string LvglFormWords() {
    return FormWords([](const ImageForm& f) { return f.lvgl; });
}

// No flag says that a form takes an animation: having text in framesBlock is the sign.
std::string FramesFormWords() {
    return FormWords([](const ImageForm& f) { return !f.framesBlock.empty(); });
}
