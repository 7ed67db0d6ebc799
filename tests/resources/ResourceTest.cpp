// Checks the resources of the built program file, byte for byte, as Windows
// reads them. The program is loaded as a data file from the path in the
// environment variable TINTORA_EXE; nothing of it runs, so an exe of either
// architecture can be checked. TINTORA_OTHER_EXE names the other flavour's exe,
// whose resources must be the same.

#include "ResourceReader.h"
#include "XmlElements.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr WORD kGerman = 0x0407; // German (Germany)

const char* ProgramPath() {
    return std::getenv("TINTORA_EXE");
}

// A null path gives a null module without asking the loader, so an unset variable looks like a
// failed load to the callers.
HMODULE LoadAsData(const char* path) {
    return path ? LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr;
}

// Loaded on the first call and shared by the tests from then on; a failed load is remembered too.
// The handle is not freed, so it stays valid until the process ends.
HMODULE Program() {
    static const HMODULE module = LoadAsData(ProgramPath());
    return module;
}

// The bytes of one resource, empty when there is none.
std::vector<std::uint8_t> ResourceBytes(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    HRSRC found = FindResourceExA(module, type, name, language);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
    if (!data)
        return {};
    // A copy, so the bytes can be parsed or changed without touching the mapped file and outlive
    // the module they came from.
    return std::vector<std::uint8_t>(data, data + size);
}

class ProgramResources : public testing::Test {
protected:
    // The path is checked first because the second message prints it. A failed ASSERT here keeps
    // the test body from running, so the tests can use Program() without checking it again.
    void SetUp() override {
        ASSERT_NE(ProgramPath(), nullptr) << "TINTORA_EXE is not set";
        ASSERT_NE(Program(), nullptr) << "cannot load " << ProgramPath() << " as a data file";
    }

    // The bytes of one resource in German, empty when there is none.
    static std::vector<std::uint8_t> Bytes(LPCSTR type, LPCSTR name) {
        return ResourceBytes(Program(), type, name, kGerman);
    }

    // A string from its German RT_STRING block.
    static std::u16string String(UINT id) {
        // Blocks hold 16 strings and are numbered from 1: id 102 is in block 102 / 16 + 1 = 7 at
        // index 6, and 0xF020 is in block 3843 at index 0.
        const auto block = Bytes(RT_STRING, MAKEINTRESOURCEA(id / 16 + 1));
        // The placeholder keeps the index below off an empty vector and shows up in the failure
        // message of the calling test.
        if (block.empty())
            return u"<no block>";
        return res::ParseStringBlock(block.data(), block.size())[id % 16];
    }
};

// ---------------------------------------------------------------- dialogs

constexpr std::uint16_t kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kListBox = 0x0083;

// One row per control, filled by position. A non-zero textOrdinal wins over text, so the icon
// control of the Info dialog has u"" there without that text being compared.
struct ExpectedControl {
    std::int32_t id;
    std::uint16_t classAtom;
    const char16_t* text;      // nullptr: any non-empty text
    std::uint16_t textOrdinal; // non-zero: the text is this resource number
    std::int16_t x, y, cx, cy;
    std::uint32_t style;
};

// The weight, italic and charset are compared for extended templates only; plain ones do not store
// them, and their rows hold 0.
struct ExpectedDialog {
    const char* name;
    std::uint16_t id;
    bool extended;
    std::uint32_t style, exStyle;
    std::int16_t x, y, cx, cy;
    const char16_t* caption;
    std::uint16_t pointSize;
    const char16_t* typeface;
    std::uint16_t weight;
    std::uint8_t italic, charset;
    std::vector<ExpectedControl> controls;
};

// GoogleTest finds this by its name and argument type and prints the parameter with it, instead of
// dumping the bytes of the struct.
void PrintTo(const ExpectedDialog& dialog, std::ostream* os) {
    *os << dialog.name;
}

// Each row follows the field order of ExpectedDialog, with positions and sizes in dialog units.
// The controls stand in template order, which is also the tab order in Windows, so moving a row
// here changes what the test demands.
const ExpectedDialog kDialogs[] = {
    {"Main",
     102,
     true,
     0x90C800C0,
     0x00040000,
     0,
     0,
     207,
     215,
     u"Tintora",
     8,
     u"MS Sans Serif",
     0,
     0,
     1,
     {
         {1, kButton, u"OK", 0, 145, 10, 50, 14, 0x50010001},
         {2, kButton, u"Abbrechen", 0, 145, 26, 50, 14, 0x50010000},
         {1000, kButton, u"Add Color", 0, 145, 55, 51, 14, 0x50010000},
         {1001, kListBox, u"", 0, 10, 10, 125, 195, 0x50A10103},
         {1003, kButton, u"Save", 0, 145, 73, 50, 15, 0x50010000},
     }},
    {"ColorName",
     129,
     false,
     0x80C800C0,
     0,
     0,
     0,
     254,
     50,
     u"Dialog",
     8,
     u"MS Sans Serif",
     0,
     0,
     0,
     {
         {1, kButton, u"OK", 0, 197, 7, 50, 14, 0x50010001},
         {2, kButton, u"Abbrechen", 0, 197, 24, 50, 14, 0x50010000},
         {-1, kStatic, u"Farbname:", 0, 7, 14, 35, 10, 0x50020000},
         {1002, kEdit, u"", 0, 52, 14, 127, 13, 0x50810080},
     }},
    {"Info",
     100,
     false,
     0x80C800C0,
     0,
     0,
     0,
     235,
     55,
     u"Info \u00fcber Tintora",
     8,
     u"MS Sans Serif",
     0,
     0,
     0,
     {
         {-1, kStatic, u"", 128, 11, 17, 20, 20, 0x50000003},
         {-1, kStatic, u"Tintora Version 1.0", 0, 40, 10, 119, 8, 0x50020080},
         {-1, kStatic, nullptr, 0, 40, 25, 119, 8, 0x50020000},
         {1, kButton, u"OK", 0, 178, 7, 50, 14, 0x50030001},
     }},
};

// Joins the loaded program with a row of kDialogs, so each TEST_P below runs once per dialog and a
// failure names the dialog it belongs to.
class DialogTemplateTest : public ProgramResources,
                           public testing::WithParamInterface<ExpectedDialog> {};

TEST_P(DialogTemplateTest, HeaderMatches) {
    const ExpectedDialog& want = GetParam();
    const auto bytes = Bytes(RT_DIALOG, MAKEINTRESOURCEA(want.id));
    ASSERT_FALSE(bytes.empty()) << "no German dialog " << want.id;
    const res::DialogTemplate got = res::ParseDialogTemplate(bytes.data(), bytes.size());

    // Fatal, because the two layouts store different fields and a comparison across them would
    // only add misleading failures.
    ASSERT_EQ(got.extended, want.extended);
    if (want.extended) {
        EXPECT_EQ(got.dlgVer, 1);
        EXPECT_EQ(got.signature, 0xFFFF);
        EXPECT_EQ(got.helpId, 0u);
    }
    // GoogleTest prints these numbers in decimal; the added hexadecimal form can be compared with
    // the table and with the style flags.
    EXPECT_EQ(got.style, want.style) << std::hex << got.style;
    EXPECT_EQ(got.exStyle, want.exStyle) << std::hex << got.exStyle;
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_FALSE(got.menu.isOrdinal);
    EXPECT_EQ(got.menu.name, u"") << "no menu";
    EXPECT_FALSE(got.windowClass.isOrdinal);
    EXPECT_EQ(got.windowClass.name, u"") << "the default dialog class";
    EXPECT_EQ(got.title, want.caption);
    // Without a font the parser leaves point size and typeface at their defaults, so the checks
    // below would say nothing about the resource.
    ASSERT_TRUE(got.hasFont);
    EXPECT_EQ(got.pointSize, want.pointSize);
    EXPECT_EQ(got.typeface, want.typeface);
    if (want.extended) {
        EXPECT_EQ(got.weight, want.weight);
        EXPECT_EQ(got.italic, want.italic);
        EXPECT_EQ(got.charset, want.charset);
    }
    // The resource may be longer than its last control, for example by padding, so the sizes need
    // not be equal.
    EXPECT_LE(got.bytesUsed, bytes.size());
}

TEST_P(DialogTemplateTest, ControlsMatchInOrder) {
    const ExpectedDialog& want = GetParam();
    const auto bytes = Bytes(RT_DIALOG, MAKEINTRESOURCEA(want.id));
    ASSERT_FALSE(bytes.empty()) << "no German dialog " << want.id;
    const res::DialogTemplate got = res::ParseDialogTemplate(bytes.data(), bytes.size());

    // Fatal, because the loop runs over the expected controls and indexes the parsed ones with the
    // same i.
    ASSERT_EQ(got.controls.size(), want.controls.size());
    for (std::size_t i = 0; i < want.controls.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        const ExpectedControl& w = want.controls[i];
        const res::DialogControl& c = got.controls[i];
        EXPECT_EQ(c.id, w.id);
        EXPECT_TRUE(c.windowClass.isOrdinal) << "class stored as a name instead of the system atom";
        EXPECT_EQ(c.windowClass.ordinal, w.classAtom);
        // The order of the cases matters: first a resource number, then an exact text, where u""
        // demands an empty one, and last a null text, which accepts any wording that is not empty.
        if (w.textOrdinal != 0) {
            EXPECT_TRUE(c.text.isOrdinal);
            EXPECT_EQ(c.text.ordinal, w.textOrdinal);
        } else if (w.text) {
            EXPECT_FALSE(c.text.isOrdinal);
            EXPECT_EQ(c.text.name, w.text);
        } else {
            EXPECT_FALSE(c.text.isOrdinal);
            EXPECT_FALSE(c.text.name.empty());
        }
        EXPECT_EQ(c.x, w.x);
        EXPECT_EQ(c.y, w.y);
        EXPECT_EQ(c.cx, w.cx);
        EXPECT_EQ(c.cy, w.cy);
        EXPECT_EQ(c.style, w.style) << std::hex << c.style;
        // These three hold for all controls of all dialogs, so they have no column in the table.
        // In a plain template the help id is not stored and keeps the parser's 0.
        EXPECT_EQ(c.exStyle, 0u);
        EXPECT_EQ(c.helpId, 0u);
        EXPECT_EQ(c.creationDataSize, 0u);
    }
}

// The row's name becomes the end of the test name, as in
// AllDialogs/DialogTemplateTest.HeaderMatches/Main. It must therefore be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllDialogs, DialogTemplateTest, testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- strings

TEST_F(ProgramResources, TableFullMessageIsGerman) {
    // String 102 and dialog 102 do not clash, since ids count per resource type. Only two
    // fragments are looked for, so the rest of the sentence can be reworded without touching this
    // test.
    const std::u16string text = String(102);
    EXPECT_NE(text.find(u"50"), std::u16string::npos) << "names the table's capacity";
    EXPECT_NE(text.find(u"enth\u00e4lt"), std::u16string::npos);
}

// The platform's file-error texts: one per cause, each with the file name.
TEST_F(ProgramResources, PlatformFileErrorTextsNameTheFile) {
    std::set<std::u16string> seen;
    // These 13 ids are indexes 0 to 12 of block 3843. An unused id yields an empty string, which
    // fails at the search for the placeholder.
    for (UINT id = 0xF020; id <= 0xF02C; ++id) {
        SCOPED_TRACE(testing::Message() << "string 0x" << std::hex << id);
        const std::u16string text = String(id);
        const auto at = text.find(u"%1");
        // Fatal, because npos + 1 wraps to 0 and the next search would then start at the front
        // again.
        ASSERT_NE(at, std::u16string::npos);
        EXPECT_EQ(text.find(u"%1", at + 1), std::u16string::npos) << "the name appears once";
        // The insertion reports false when an earlier id already had this text, so two causes that
        // read the same are caught at the second one.
        EXPECT_TRUE(seen.insert(text).second) << "same text as another cause";
    }
}

// The umlauts are written as escapes, so the comparison does not depend on the encoding this
// source is saved or compiled in. A resource compiled with the wrong code page would differ in
// just these characters.
TEST_F(ProgramResources, StringsKeepTheirUmlauts) {
    const struct {
        UINT id;
        const char16_t* text;
    } cases[] = {
        {101, u"Inf&o \u00fcber Tintora..."}, // the system menu's item of the about box
        {0xF001, u"Nicht gen\u00fcgend Arbeitsspeicher."},
        {0xF023, u"%1 enth\u00e4lt einen ung\u00fcltigen Pfad."},
        {0xF025, u"Zugriff auf %1 wurde verweigert."},
        {0xF029, u"Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten."},
        {0xF02B, u"Der Datentr\u00e4ger f\u00fcr %1 ist voll."},
        {0xF02C, u"Beim Zugriff auf %1 ist ein E/A-Fehler aufgetreten (Systemfehler %2)."},
    };
    // Not fatal, so one run lists all texts that differ. The ids cover blocks 7, 3841 and 3843.
    for (const auto& c : cases)
        EXPECT_EQ(String(c.id), c.text) << std::hex << c.id;
}

// ---------------------------------------------------------------- icon

#pragma pack(push, 1)
struct GroupIconEntry {
    BYTE width, height, colorCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)
// Without the packing the struct would be padded to 16 bytes. The copy in IconGroupDirectory would
// then reach 2 bytes into the next entry, and past the end of the data for the last one.
static_assert(sizeof(GroupIconEntry) == 14, "RT_GROUP_ICON entry layout");

// The sizes follow from 4 bits per colour pixel and 1 bit per mask pixel, with rows padded to 4
// bytes. For 32 pixels that is 32 * 16 = 512 and 32 * 4 = 128; for 16 pixels it is 16 * 8 = 128
// and 16 * 4 = 64, as a mask row of 2 bytes grows to 4.
struct ExpectedIcon {
    WORD id;
    BYTE size;
    DWORD bytes;
    DWORD colorBytes;
    DWORD maskBytes;
};

void PrintTo(const ExpectedIcon& icon, std::ostream* os) {
    *os << "icon " << icon.id;
}

// In the order of the group directory, because IconGroupDirectory compares entry i with row i.
const ExpectedIcon kIcons[] = {
    {1, 32, 744, 512, 128},
    {2, 16, 296, 128, 64},
};

TEST_F(ProgramResources, IconGroupDirectory) {
    const auto dir = Bytes(RT_GROUP_ICON, MAKEINTRESOURCEA(128));
    // The header of 6 bytes and two entries of 14 make 34. Being fatal, this also guards the
    // copies below, which read at fixed offsets.
    ASSERT_EQ(dir.size(), 34u);
    WORD header[3];
    std::memcpy(header, dir.data(), sizeof header);
    EXPECT_EQ(header[0], 0); // reserved
    EXPECT_EQ(header[1], 1); // icon
    ASSERT_EQ(header[2], 2);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        GroupIconEntry e;
        // The entries start at 6 and 20. They are copied out because the bytes in the vector are
        // not objects of this type and need not be aligned for it.
        std::memcpy(&e, dir.data() + 6 + 14 * i, sizeof e);
        EXPECT_EQ(e.width, kIcons[i].size);
        EXPECT_EQ(e.height, kIcons[i].size);
        EXPECT_EQ(e.colorCount, 16);
        EXPECT_EQ(e.reserved, 0);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bitCount, 4);
        // The directory repeats the size of the RT_ICON resource that its id refers to. Both come
        // from the table that IconImageTest checks against the images themselves, so directory and
        // images must agree.
        EXPECT_EQ(e.bytesInRes, kIcons[i].bytes);
        EXPECT_EQ(e.id, kIcons[i].id);
    }
}

// Called once per resource name, with the caller's vector passed through the integer parameter. A
// numeric name is a number in place of a pointer and must not be read as text; 128 is collected as
// "#128". Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR out) {
    reinterpret_cast<std::vector<std::string>*>(out)->push_back(
        IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(name)) : name);
    return TRUE;
}

// The system shows the first icon group for the program file.
TEST_F(ProgramResources, OnlyIconGroupIs128) {
    std::vector<std::string> names;
    EnumResourceNamesA(Program(), RT_GROUP_ICON, CollectName, reinterpret_cast<LONG_PTR>(&names));
    // Comparing the whole list catches a second group as well as a missing one.
    EXPECT_EQ(names, std::vector<std::string>{"#128"});
}

class IconImageTest : public ProgramResources, public testing::WithParamInterface<ExpectedIcon> {};

TEST_P(IconImageTest, HeaderPaletteAndOpaqueMask) {
    const ExpectedIcon& want = GetParam();
    const auto image = Bytes(RT_ICON, MAKEINTRESOURCEA(want.id));
    ASSERT_EQ(image.size(), want.bytes);
    // Ties the columns of the table to the layout: header 40, palette 16 * 4 = 64, then colours
    // and mask. That gives 744 for the large icon and 296 for the small one, and the offsets below
    // rely on it.
    ASSERT_EQ(image.size(), 40u + 64u + want.colorBytes + want.maskBytes);

    BITMAPINFOHEADER h;
    std::memcpy(&h, image.data(), sizeof h);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, want.size);
    // An icon's height counts the colour rows and the mask rows together, so the 32 pixel image
    // says 64.
    EXPECT_EQ(h.biHeight, 2 * want.size);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 4);
    EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(h.biSizeImage, want.colorBytes);
    EXPECT_EQ(h.biXPelsPerMeter, 0);
    EXPECT_EQ(h.biYPelsPerMeter, 0);
    // Zero stands for the full palette of the bit depth, 16 entries at 4 bits, which is why 64
    // bytes of palette follow.
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_EQ(h.biClrImportant, 0u);

    // Blue, green, red, 0 each, in the usual order of the 16 standard colours.
    const std::uint8_t palette[16][4] = {
        {0, 0, 0, 0},       {0, 0, 128, 0},   {0, 128, 0, 0},   {0, 128, 128, 0},
        {128, 0, 0, 0},     {128, 0, 128, 0}, {128, 128, 0, 0}, {192, 192, 192, 0},
        {128, 128, 128, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},   {0, 255, 255, 0},
        {255, 0, 0, 0},     {255, 0, 255, 0}, {255, 255, 0, 0}, {255, 255, 255, 0},
    };
    // Entry 15 ends at byte 103, so the pixels start at 104. The order matters because a pixel
    // stores only an index: two swapped entries would recolour the picture without changing its
    // pixel data.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(0, std::memcmp(image.data() + 40 + 4 * i, palette[i], 4))
            << "palette entry " << i;

    // The mask is what remains after the colours, bytes 616 to 743 in the large icon. A zero bit
    // lets the colour pixel show.
    const auto mask = image.begin() + 40 + 64 + want.colorBytes;
    EXPECT_TRUE(std::all_of(mask, image.end(), [](std::uint8_t b) { return b == 0; }))
        << "a mask bit is set: that pixel would be transparent";
}

// A palette with colour dots, not a blank square.
TEST_P(IconImageTest, PictureUsesSeveralColors) {
    const ExpectedIcon& want = GetParam();
    const auto image = Bytes(RT_ICON, MAKEINTRESOURCEA(want.id));
    ASSERT_EQ(image.size(), want.bytes);
    std::set<int> colors;
    for (DWORD i = 0; i < want.colorBytes; ++i) {
        // One byte holds two pixels: 0x9C adds the palette indexes 9 and 12. The set keeps each
        // index once, so its size is the number of colours used.
        colors.insert(image[104 + i] >> 4);
        colors.insert(image[104 + i] & 0xF);
    }
    EXPECT_GE(colors.size(), 6u);
}

TEST_P(IconImageTest, SystemBuildsAnIconFromIt) {
    const ExpectedIcon& want = GetParam();
    // Not const like in the other tests, because the API takes a pointer to writable bytes.
    auto image = Bytes(RT_ICON, MAKEINTRESOURCEA(want.id));
    ASSERT_EQ(image.size(), want.bytes);
    HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                          0x00030000, want.size, want.size, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP color{};
    ASSERT_TRUE(GetObject(info.hbmColor, sizeof color, &color));
    EXPECT_EQ(color.bmWidth, want.size);
    EXPECT_EQ(color.bmHeight, want.size);
    // GetIconInfo creates new bitmaps for the caller, so both are deleted here besides the icon.
    // The icon was not made as a shared one and has to be destroyed too.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

// Gives the tests the endings Size32 and Size16; two rows of the same size would produce the same
// name twice.
INSTANTIATE_TEST_SUITE_P(BothSizes, IconImageTest, testing::ValuesIn(kIcons),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// ---------------------------------------------------------------- version

const struct {
    // The order of the rows counts: VersionTreeInOrder pairs them with the stored entries by
    // index, while StringValuesThroughTheApi looks them up by key. A new string therefore belongs
    // at its place in the resource.
    const char16_t* key;
    const char16_t* value; // nullptr: any non-empty text
} kVersionStrings[] = {
    {u"CompanyName", u""},
    {u"FileDescription", u"MFC-Anwendung Tintora"},
    {u"FileVersion", u"1, 0, 0, 1"},
    {u"InternalName", u"Tintora"},
    {u"LegalCopyright", nullptr},
    {u"LegalTrademarks", u""},
    {u"OriginalFilename", u"Tintora.EXE"},
    {u"ProductName", u"Anwendung Tintora"},
    {u"ProductVersion", u"1, 0, 0, 1"},
};

// Reads the version block through the version API from the file itself, while VersionTreeInOrder
// parses the same resource by hand.
class VersionInfoTest : public ProgramResources {
protected:
    void SetUp() override {
        ProgramResources::SetUp();
        // An ASSERT that fails in the base only leaves the base's SetUp. Without this test the
        // calls below would go on with a path that may be null.
        if (HasFatalFailure())
            return;
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(ProgramPath(), &handle);
        ASSERT_NE(size, 0u);
        m_block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(ProgramPath(), 0, size, m_block.data()));
    }

    // VerQueryValue returns pointers into this buffer instead of copies, so it must stay alive and
    // keep its size while a test uses them.
    std::vector<std::uint8_t> m_block;
};

TEST_F(VersionInfoTest, FixedPart) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The path of a single backslash asks for the root, whose value is the fixed structure and not
    // a text.
    ASSERT_TRUE(VerQueryValueA(m_block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwStrucVersion, 0x00010000u);
    // Each half packs two numbers of 16 bits: 0x00010000 is 1 and 0, and 0x00000001 is 0 and 1.
    // Together they say 1, 0, 0, 1, the same as the FileVersion string, and the two have to be
    // changed together.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 0x4u);
    EXPECT_EQ(fixed->dwFileType, 0x1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST_F(VersionInfoTest, Translation) {
    WORD* pairs = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(m_block.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&pairs), &length));
    // Counted in bytes: one pair of language and code page, each a WORD. A second translation
    // would make it 8.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(pairs[0], 0x0407);
    // 1200 is UTF-16 and 0x04B0 in hexadecimal. With the language it forms the name 040704B0 of
    // the string table, which programs build from this pair to find the texts.
    EXPECT_EQ(pairs[1], 1200);
}

TEST_F(VersionInfoTest, StringValuesThroughTheApi) {
    for (const auto& entry : kVersionStrings) {
        const std::u16string key = std::u16string(u"\\StringFileInfo\\040704B0\\") + entry.key;
        SCOPED_TRACE(std::string(key.begin(), key.end()));
        wchar_t* text = nullptr;
        UINT length = 0;
        // The wide call returns the stored UTF-16 as it is, so no code page can alter a character.
        // The casts work because wchar_t has 16 bits on Windows.
        ASSERT_TRUE(VerQueryValueW(m_block.data(), reinterpret_cast<const wchar_t*>(key.c_str()),
                                   reinterpret_cast<void**>(&text), &length));
        // For an empty entry the length may be 0, and the text pointer is then not read.
        const std::u16string value = length ? reinterpret_cast<const char16_t*>(text) : u"";
        if (entry.value) {
            EXPECT_EQ(value, entry.value);
        } else {
            EXPECT_FALSE(value.empty());
        }
    }
}

// The API finds keys in any order; the raw tree shows the order itself.
TEST_F(ProgramResources, VersionTreeInOrder) {
    // Walks from the root to the string table and then to the translation. Each count is checked
    // fatally before a child is indexed, so a tree of another shape fails instead of reading past
    // a vector.
    const auto bytes = Bytes(RT_VERSION, MAKEINTRESOURCEA(1));
    ASSERT_FALSE(bytes.empty()) << "no German version block 1";
    const res::VersionNode root = res::ParseVersionInfo(bytes.data(), bytes.size());

    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0);
    // The root's value is binary, so this length counts bytes: 13 fields of 4 bytes, 52 in all.
    EXPECT_EQ(root.valueLength, sizeof(VS_FIXEDFILEINFO));
    EXPECT_LE(root.length, bytes.size());
    ASSERT_EQ(root.children.size(), 2u);

    const res::VersionNode& strings = root.children[0];
    EXPECT_EQ(strings.key, u"StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    const res::VersionNode& table = strings.children[0];
    EXPECT_EQ(table.key, u"040704B0");
    ASSERT_EQ(table.children.size(), std::size(kVersionStrings));
    for (std::size_t i = 0; i < table.children.size(); ++i) {
        const res::VersionNode& value = table.children[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(value.key, kVersionStrings[i].key);
        EXPECT_EQ(value.type, 1) << "text value";
        // A row without a text is passed over here; StringValuesThroughTheApi checks that its
        // value is not empty.
        if (kVersionStrings[i].value) {
            EXPECT_EQ(value.Text(), kVersionStrings[i].value);
        }
        EXPECT_TRUE(value.children.empty());
    }

    const res::VersionNode& vars = root.children[1];
    EXPECT_EQ(vars.key, u"VarFileInfo");
    ASSERT_EQ(vars.children.size(), 1u);
    const res::VersionNode& translation = vars.children[0];
    EXPECT_EQ(translation.key, u"Translation");
    EXPECT_EQ(translation.type, 0);
    // The same pair as in the Translation test, seen as stored with the low byte first: 07 04 is
    // 0x0407 and B0 04 is 0x04B0.
    EXPECT_EQ(translation.value, (std::vector<std::uint8_t>{0x07, 0x04, 0xB0, 0x04}));
}

// ---------------------------------------------------------------- manifest

// The manifest that Windows reads when it starts the program (type 24, id 1), as elements.
class ManifestTest : public ProgramResources {
protected:
    void SetUp() override {
        ProgramResources::SetUp();
        // Stops here if the program was not loaded, as the lookup below needs the module.
        if (HasFatalFailure())
            return;
        const auto bytes = Bytes(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));
        ASSERT_FALSE(bytes.empty()) << "no German manifest 1";
        // The parser throws on text that is not well formed. Caught here, its message becomes a
        // fatal failure of SetUp, and no test runs on an empty list.
        try {
            m_elements = xml::ParseElements(bytes.data(), bytes.size());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    // The elements at this path.
    std::vector<xml::Element> At(const std::wstring& path) const {
        // The path must match in full, from the root element down. Repeated elements come back
        // together in their stored order, and an unknown path gives an empty list, which the
        // callers catch by checking the size.
        std::vector<xml::Element> found;
        for (const xml::Element& e : m_elements)
            if (e.path == path)
                found.push_back(e);
        return found;
    }

    std::vector<xml::Element> m_elements;
};

// Takes one char per character, which suits the ASCII names and values compared here and makes
// them readable in failure messages.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// The path of an element does not contain its namespace, so the tests compare it separately.
// Windows looks for a setting in one particular namespace and passes over the same name in
// another.
constexpr wchar_t kAsmV1[] = L"urn:schemas-microsoft-com:asm.v1";
constexpr wchar_t kAsmV3[] = L"urn:schemas-microsoft-com:asm.v3";
constexpr wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// Each setting Windows 10 and 11 look for: where it sits, in which namespace, with what value.
const struct {
    // The attributes listed must be there with these values, but others may stand beside them. A
    // null text means that the element's content is not compared.
    const wchar_t* path;
    const wchar_t* nameSpace;
    std::map<std::wstring, std::wstring> attributes;
    const wchar_t* text;
} kManifestSettings[] = {
    {L"assembly", kAsmV1, {{L"manifestVersion", L"1.0"}}, nullptr},
    // Without it a save into Program Files lands in the VirtualStore instead of failing.
    {L"assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel",
     kAsmV3,
     {{L"level", L"asInvoker"}, {L"uiAccess", L"false"}},
     nullptr},
    {L"assembly/application/windowsSettings/dpiAware", kSettings2005, {}, L"true/pm"},
    {L"assembly/application/windowsSettings/dpiAwareness",
     kSettings2016,
     {},
     L"PerMonitorV2, PerMonitor"},
    {L"assembly/application/windowsSettings/longPathAware", kSettings2016, {}, L"true"},
    {L"assembly/dependency/dependentAssembly/assemblyIdentity",
     kAsmV1,
     {{L"type", L"win32"},
      {L"name", L"Microsoft.Windows.Common-Controls"},
      {L"version", L"6.0.0.0"},
      {L"publicKeyToken", L"6595b64144ccf1df"},
      {L"language", L"*"}},
     nullptr},
};

// The manifest's name for the machine in the exe's file header, which is what Windows
// matches it with.
std::string ManifestArchitectureOf(const char* exe) {
    std::ifstream file(exe, std::ios::binary);
    IMAGE_DOS_HEADER dos{};
    IMAGE_FILE_HEADER header{};
    DWORD signature = 0;
    file.read(reinterpret_cast<char*>(&dos), sizeof dos);
    // The DOS header tells where the signature stands, and the file header follows directly after
    // it. This part has the same layout in 32-bit and 64-bit files, so either can be read without
    // knowing which it is.
    file.seekg(dos.e_lfanew);
    file.read(reinterpret_cast<char*>(&signature), sizeof signature);
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    // One test is enough for all the reads: after a failed open, seek or read the stream stays
    // failed, and the later reads do nothing.
    if (!file || dos.e_magic != IMAGE_DOS_SIGNATURE || signature != IMAGE_NT_SIGNATURE)
        return "(not a program file)";
    switch (header.Machine) {
    case IMAGE_FILE_MACHINE_I386:
        return "x86";
    case IMAGE_FILE_MACHINE_AMD64:
        return "amd64";
    default:
        // Not a name a manifest would use, so for an unexpected machine the comparison fails and
        // shows its number.
        return "(machine " + std::to_string(header.Machine) + ")";
    }
}

TEST_F(ManifestTest, HoldsEachSettingOnceWhereWindowsLooksForIt) {
    for (const auto& want : kManifestSettings) {
        SCOPED_TRACE(Narrow(want.path));
        const std::vector<xml::Element> found = At(want.path);
        // Catches a setting that is missing and one that stands there twice. It also guards the
        // access to the first element below.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(Narrow(found[0].nameSpace), Narrow(want.nameSpace));
        for (const auto& [name, value] : want.attributes) {
            // Searched with find so that a missing attribute is reported as missing and not as one
            // with an empty value.
            const auto it = found[0].attributes.find(name);
            ASSERT_NE(it, found[0].attributes.end()) << "no attribute " << Narrow(name);
            EXPECT_EQ(Narrow(it->second), Narrow(value)) << Narrow(name);
        }
        if (want.text) {
            EXPECT_EQ(Narrow(found[0].text), Narrow(want.text));
        }
    }
}

TEST_F(ManifestTest, DeclaresEveryWindowsFromVistaTo11) {
    const std::set<std::wstring> expected = {
        L"{e2011457-1546-43c5-a5fe-008deee3d3f0}", // Vista
        L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // 7
        L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // 8
        L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // 8.1
        L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // 10 and 11
    };
    std::set<std::wstring> declared;
    for (const xml::Element& e : At(L"assembly/compatibility/application/supportedOS")) {
        EXPECT_EQ(Narrow(e.nameSpace), "urn:schemas-microsoft-com:compatibility.v1");
        // An element without an Id counts as an empty string, which is not among the expected ones
        // and so fails the comparison at the end. A repeated Id fails right here, since the set
        // alone would hide it.
        EXPECT_TRUE(
            declared.insert(e.attributes.count(L"Id") ? e.attributes.at(L"Id") : L"").second)
            << "declared twice";
    }
    // Equal sets mean that neither a missing nor an additional system is accepted.
    EXPECT_EQ(declared, expected);
}

// The program's own identity, which side-by-side loading requires to be complete.
TEST_F(ManifestTest, NamesTheProgramInItsOwnVersion) {
    // Not const because the index operator of the map may insert: a missing attribute turns into
    // an empty text, which fails the comparison.
    std::vector<xml::Element> identity = At(L"assembly/assemblyIdentity");
    ASSERT_EQ(identity.size(), 1u);
    EXPECT_EQ(Narrow(identity[0].attributes[L"name"]), "Tintora");
    // The version resource writes the same number as 1, 0, 0, 1, so a new version has to be
    // entered in both places and in both tests.
    EXPECT_EQ(Narrow(identity[0].attributes[L"version"]), "1.0.0.1");
    EXPECT_EQ(Narrow(identity[0].attributes[L"type"]), "win32");
}

// With another architecture Windows refuses to start the exe, or leaves Common Controls 6 out.
TEST_F(ManifestTest, NamesTheArchitectureOfItsExe) {
    const std::string machine = ManifestArchitectureOf(ProgramPath());
    // The program and the library it depends on are named separately, and both must carry the
    // machine read from the file header.
    for (const wchar_t* path : {L"assembly/assemblyIdentity",
                                L"assembly/dependency/dependentAssembly/assemblyIdentity"}) {
        SCOPED_TRACE(Narrow(path));
        const std::vector<xml::Element> identity = At(path);
        ASSERT_EQ(identity.size(), 1u);
        const auto it = identity[0].attributes.find(L"processorArchitecture");
        ASSERT_NE(it, identity[0].attributes.end());
        EXPECT_EQ(Narrow(it->second), machine);
    }
}

// Needs no program file and so uses no fixture. It backs the ManifestTest cases, which rely on the
// parser refusing a damaged manifest: here a tag closed out of order, a root left open and a
// closing tag of another name.
TEST(ManifestParser, RejectsBytesThatAreNotWellFormed) {
    const char* const broken[] = {
        "<assembly><dependency></assembly>",
        "<assembly manifestVersion=\"1.0\">",
        "<?xml version=\"1.0\"?><a></b>",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_THROW(xml::ParseElements(text, std::strlen(text)), std::runtime_error);
    }
}

// ---------------------------------------------------------------- language

std::string Id(LPCSTR name) {
    // The form "#24" is also understood by the resource functions in place of a number. That is
    // why MatchTheOtherFlavours can pass these keys straight back to ResourceBytes.
    return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(name))
                                : std::string(name);
}

using Languages = std::map<std::pair<std::string, std::string>, std::vector<WORD>>;

// The innermost of three nested callbacks: CollectType runs per type, CollectNameLanguages per
// name in it, and this one per language of that name. All three hand on the same pointer to the
// caller's map, where each language is added under its type and name.
BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR type, LPCSTR name, WORD lang, LONG_PTR out) {
    (*reinterpret_cast<Languages*>(out))[{Id(type), Id(name)}].push_back(lang);
    return TRUE;
}

BOOL CALLBACK CollectNameLanguages(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR out) {
    EnumResourceLanguagesA(module, type, name, CollectLanguage, out);
    return TRUE;
}

// Starts the inner enumeration for one type. TRUE is returned whatever that call reports, so the
// walk goes on to the next type.
BOOL CALLBACK CollectType(HMODULE module, LPSTR type, LONG_PTR out) {
    EnumResourceNamesA(module, type, CollectNameLanguages, out);
    return TRUE;
}

TEST_F(ProgramResources, EveryResourceIsGermanOnly) {
    Languages found;
    ASSERT_TRUE(EnumResourceTypesA(Program(), CollectType, reinterpret_cast<LONG_PTR>(&found)));

    // The program's own resources and the platform's two string blocks.
    const std::pair<std::string, std::string> expected[] = {
        {"#5", "#100"},  {"#5", "#102"},  {"#5", "#129"}, {"#3", "#1"},
        {"#3", "#2"},    {"#14", "#128"}, {"#6", "#7"},   {"#16", "#1"},
        {"#6", "#3841"}, {"#6", "#3843"}, {"#24", "#1"},
    };
    // Demands that these are present but allows others. The string blocks follow from the ids: 7
    // holds 101 and 102, 3841 holds 0xF001, and 3843 holds the file errors from 0xF020.
    for (const auto& key : expected)
        EXPECT_EQ(found.count(key), 1u) << "missing type " << key.first << " name " << key.second;

    // Goes over all that was found, including resources not listed above. A second language fails
    // as well as a wrong one, because the list must be exactly one entry long.
    for (const auto& [key, languages] : found)
        EXPECT_EQ(languages, std::vector<WORD>{kGerman})
            << "type " << key.first << " name " << key.second;
}

// ---------------------------------------------------------------- the other flavour

std::string Text(const std::vector<std::uint8_t>& bytes) {
    // As a string the bytes can be searched and replaced; zero bytes are kept, since the length
    // comes from the range and not from a terminator.
    return std::string(bytes.begin(), bytes.end());
}

// The 32-bit and the 64-bit exe are one program: the same resources, byte for byte, but for
// the architecture that the manifest names.
TEST(FlavourResources, MatchTheOtherFlavours) {
    const char* otherPath = std::getenv("TINTORA_OTHER_EXE");
    if (!otherPath)
        GTEST_SKIP() << "TINTORA_OTHER_EXE is not set";
    const HMODULE other = LoadAsData(otherPath);
    ASSERT_NE(Program(), nullptr) << "cannot load "
                                  << (ProgramPath() ? ProgramPath() : "TINTORA_EXE");
    ASSERT_NE(other, nullptr) << "cannot load " << otherPath
                              << " as a data file (is that flavour built?)";

    Languages ours, theirs;
    ASSERT_TRUE(EnumResourceTypesA(Program(), CollectType, reinterpret_cast<LONG_PTR>(&ours)));
    ASSERT_TRUE(EnumResourceTypesA(other, CollectType, reinterpret_cast<LONG_PTR>(&theirs)));
    // Compares which types, names and languages there are, not their contents. It is not fatal, so
    // the loop below still shows which resources differ.
    EXPECT_EQ(ours, theirs);

    const std::string ourArchitecture =
        "processorArchitecture=\"" + ManifestArchitectureOf(ProgramPath()) + "\"";
    const std::string theirArchitecture =
        "processorArchitecture=\"" + ManifestArchitectureOf(otherPath) + "\"";
    // Guards against a setup that names the same flavour twice, where equal resources would prove
    // nothing.
    ASSERT_NE(ourArchitecture, theirArchitecture) << "both exes are of one architecture";
    for (const auto& [key, languages] : ours) {
        for (const WORD language : languages) {
            SCOPED_TRACE("type " + key.first + " name " + key.second);
            std::string mine =
                Text(ResourceBytes(Program(), key.first.c_str(), key.second.c_str(), language));
            // A resource that the other program lacks comes back empty and then fails the
            // comparison, since ours has been checked not to be.
            const std::string others =
                Text(ResourceBytes(other, key.first.c_str(), key.second.c_str(), language));
            ASSERT_FALSE(mine.empty());
            // In the manifest our architecture is rewritten to the other one before comparing, so
            // any other difference still shows. The search goes on after the inserted text, whose
            // length may differ: replacing x86 by amd64 adds two characters.
            if (key.first == "#24") {
                for (size_t at = mine.find(ourArchitecture); at != std::string::npos;
                     at = mine.find(ourArchitecture, at + theirArchitecture.size()))
                    mine.replace(at, ourArchitecture.size(), theirArchitecture);
            }
            // Compared as a plain condition, so a failure does not print the binary contents of
            // both resources.
            EXPECT_TRUE(mine == others) << "the two exes differ in this resource";
        }
    }
    // Only the other program is released; the module from Program() is shared with the remaining
    // tests.
    FreeLibrary(other);
}

} // namespace
