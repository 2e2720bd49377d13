// The Windows resources of each program, built from the <program>.rc that
// the build writes from resources/Program.rc.in: the version record, the
// manifest and MAINICON. The Linux build compiles the scripts with MinGW's
// windres into .res files, which hold the records that the program files
// carry; the Windows build reads them from Varnholt.exe and
// varnholt-sql.exe themselves.

#include "BinaryFormats.h"
#include "QStringPrinter.h"
#include "VarnholtVersion.h"
#include "WindowsPrograms.h"
#ifdef Q_OS_WIN
#include "ProgramResources.h"
#endif

#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace identity;

namespace {

// Numeric resource type ids, compared with ResId.number by ofType; entries whose type is a string
// never match them.
constexpr std::uint16_t RT_ICON = 3;
constexpr std::uint16_t RT_GROUP_ICON = 14;
constexpr std::uint16_t RT_VERSION = 16;
constexpr std::uint16_t RT_MANIFEST = 24;

// The directory of the source resources, where mainicon.ico is read from.
const QString kResources = QStringLiteral(VARNHOLT_RESOURCES_DIR);

// The resources of one program, for each of the tests below.
class CompiledResources : public testing::TestWithParam<WindowsProgram> {
protected:
    // Both builds fill entries with the same ResEntry form, so each test below runs unchanged on
    // either.
    void SetUp() override
    {
#ifdef Q_OS_WIN
        entries = programResources(GetParam().file);
#else
        entries = parseRes(readFile(GetParam().file));
#endif
    }

    // Pointers into entries, valid for as long as the fixture lives; empty when no entry has that
    // type.
    std::vector<const ResEntry *> ofType(std::uint16_t type) const
    {
        std::vector<const ResEntry *> found;
        for (const ResEntry &e : entries)
            if (e.type.isNumber && e.type.number == type)
                found.push_back(&e);
        return found;
    }

    // The first entry of that type whose name is that number; entries with string names are
    // skipped, and nullptr is returned when none matches.
    const ResEntry *numbered(std::uint16_t type, std::uint16_t name) const
    {
        for (const ResEntry *e : ofType(type))
            if (e->name.isNumber && e->name.number == name)
                return e;
        return nullptr;
    }

    std::vector<ResEntry> entries;
};

// The fixed part of the version record, VS_FIXEDFILEINFO.
struct FixedInfo {
    // Read from offsets 0, 8, 12, 16 and 20; offset 4, the structure's own version, is skipped.
    std::uint32_t signature, fileMS, fileLS, productMS, productLS;
};

FixedInfo fixedInfo(const QByteArray &v)
{
    return {u32(v, 0), u32(v, 8), u32(v, 12), u32(v, 16), u32(v, 20)};
}

// A dotted version, "1.2.3.4", as the two 32-bit halves of a binary version
// number.
std::pair<std::uint32_t, std::uint32_t> versionWords(const QString &dotted)
{
    const QStringList parts = dotted.split(u'.');
    std::uint32_t n[4] = {};
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
        n[i] = parts[i].toUInt();
    return {(n[0] << 16) | n[1], (n[2] << 16) | n[3]};
}

class VersionRecord : public CompiledResources {
protected:
    void SetUp() override
    {
        // Runs first so that entries is filled before ofType looks at it.
        CompiledResources::SetUp();
        const auto records = ofType(RT_VERSION);
        // A fatal failure in SetUp keeps the test body from running, so root is parsed only when
        // there is exactly one record.
        ASSERT_EQ(records.size(), 1u) << "the program file carries exactly one version record";
        root = parseVersionInfo(records.front()->data);
    }
    VersionNode root;
};

TEST_P(VersionRecord, FixedPartIsAFixedFileInfo)
{
    ASSERT_EQ(root.key, u"VS_VERSION_INFO"_qs);
    // VS_FIXEDFILEINFO is thirteen 32-bit words, and fixedInfo reads up to offset 20 of it.
    ASSERT_EQ(root.value.size(), 52) << "VS_FIXEDFILEINFO is 52 bytes";
    // The fixed signature value that every VS_FIXEDFILEINFO starts with.
    EXPECT_EQ(fixedInfo(root.value).signature, 0xFEEF04BDu);
}

TEST_P(VersionRecord, OneStringTableInBrazilianPortugueseCodePage1252)
{
    const VersionNode *strings = root.child(u"StringFileInfo"_qs);
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    // The key is the language 0416 followed by the code page 04E4, which is 1252 in decimal: the
    // same pair that the Translation value holds.
    EXPECT_EQ(strings->children.front().key, u"041604E4"_qs);
}

TEST_P(VersionRecord, Strings)
{
    const VersionNode *strings = root.child(u"StringFileInfo"_qs);
    ASSERT_NE(strings, nullptr);
    const VersionNode *table = strings->child(u"041604E4"_qs);
    ASSERT_NE(table, nullptr);

    const WindowsProgram &program = GetParam();
    // ProductName is the same for both programs; the other three strings come from the case.
    const struct {
        QString key;
        QString value;
    } expected[] = {
        {u"FileDescription"_qs, program.description},
        {u"ProductName"_qs, u"Quarnet Varnholt"_qs},
        {u"InternalName"_qs, program.internalName},
        {u"OriginalFilename"_qs, program.originalFilename},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.key.toStdString());
        const VersionNode *value = table->child(e.key);
        ASSERT_NE(value, nullptr) << "missing string";
        // A version node's type is 1 for text and 0 for binary data.
        EXPECT_EQ(value->type, 1) << "strings are stored as text";
        EXPECT_EQ(value->text(), e.value);
    }
}

// The versions that CMakeLists.txt states are the ones Windows shows, both
// as numbers and as text: the file's, project()'s, and the product's.
TEST_P(VersionRecord, VersionsAreTheProjectVersions)
{
    // Both macros are given by the build, so the test follows the project's version without being
    // edited.
    const QString file = QStringLiteral(VARNHOLT_VERSION);
    const QString product = QStringLiteral(VARNHOLT_PRODUCT_VERSION);
    const FixedInfo fixed = fixedInfo(root.value);
    // Compared as pairs of words, so a mismatch in either half fails and the failure prints both
    // pairs.
    EXPECT_EQ(std::pair(fixed.fileMS, fixed.fileLS), versionWords(file));
    EXPECT_EQ(std::pair(fixed.productMS, fixed.productLS), versionWords(product));

    const VersionNode *strings = root.child(u"StringFileInfo"_qs);
    ASSERT_NE(strings, nullptr);
    ASSERT_FALSE(strings->children.empty());
    // Takes the first table without checking its key;
    // OneStringTableInBrazilianPortugueseCodePage1252 checks that it is the only one and what its
    // key is.
    const VersionNode &table = strings->children.front();
    const VersionNode *fileVersion = table.child(u"FileVersion"_qs);
    const VersionNode *productVersion = table.child(u"ProductVersion"_qs);
    ASSERT_NE(fileVersion, nullptr);
    ASSERT_NE(productVersion, nullptr);
    EXPECT_EQ(fileVersion->text(), file);
    EXPECT_EQ(productVersion->text(), product);
}

TEST_P(VersionRecord, TranslationMatchesTheStringTable)
{
    const VersionNode *vars = root.child(u"VarFileInfo"_qs);
    ASSERT_NE(vars, nullptr);
    const VersionNode *translation = vars->child(u"Translation"_qs);
    ASSERT_NE(translation, nullptr);
    // Translation holds one 16-bit language followed by one 16-bit code page, read as two u16
    // values at offsets 0 and 2.
    ASSERT_EQ(translation->value.size(), 4) << "one language and code page pair";
    EXPECT_EQ(u16(translation->value, 0), 0x0416) << "Portuguese (Brazil)";
    EXPECT_EQ(u16(translation->value, 2), 1252) << "Windows code page 1252";
}

// --- manifest ------------------------------------------------------------

// The attributes of the first element called `name`, or nothing.
std::optional<QXmlStreamAttributes> element(const QByteArray &xml, QStringView name, int *count = nullptr)
{
    // Matches on the local name alone, so a prefix or namespace on the element does not matter.
    // When the XML is malformed, reading stops at the error, and only elements seen before it are
    // counted or returned.
    QXmlStreamReader reader(xml);
    std::optional<QXmlStreamAttributes> first;
    int seen = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            if (!first)
                first = reader.attributes();
            ++seen;
        }
    }
    if (count)
        *count = seen;
    return first;
}

using Manifest = CompiledResources;

// The resource must hold the build's manifest byte for byte, and it must be the only RT_MANIFEST
// resource.
TEST_P(Manifest, IsResourceOneOfTheManifestTypeAndMatchesTheFile)
{
    const ResEntry *manifest = numbered(RT_MANIFEST, 1);
    ASSERT_NE(manifest, nullptr) << "no RT_MANIFEST resource 1";
    EXPECT_EQ(ofType(RT_MANIFEST).size(), 1u);
    EXPECT_EQ(manifest->data, readFile(GetParam().manifest));
}

TEST_P(Manifest, Content)
{
    const ResEntry *manifest = numbered(RT_MANIFEST, 1);
    ASSERT_NE(manifest, nullptr);
    const QByteArray xml = manifest->data;

    // A full pass first, so that a parse error fails the test here. The later passes would
    // otherwise just stop at the error and report a missing element instead.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Themed controls, for the window: a dependency on version 6 of the
    // common controls.
    QXmlStreamReader deps(xml);
    bool commonControls = false;
    // Only an assemblyIdentity inside dependentAssembly counts. The manifest's own
    // assemblyIdentity, outside any dependency, is skipped.
    bool inDependency = false;
    while (!deps.atEnd()) {
        deps.readNext();
        if (deps.isStartElement() && deps.name() == u"dependentAssembly")
            inDependency = true;
        else if (deps.isEndElement() && deps.name() == u"dependentAssembly")
            inDependency = false;
        else if (inDependency && deps.isStartElement() && deps.name() == u"assemblyIdentity") {
            const QXmlStreamAttributes a = deps.attributes();
            if (a.value(QLatin1StringView("name")) == u"Microsoft.Windows.Common-Controls") {
                commonControls = true;
                EXPECT_EQ(a.value(QLatin1StringView("version")).toString(), u"6.0.0.0"_qs);
                EXPECT_EQ(a.value(QLatin1StringView("type")).toString(), u"win32"_qs);
                EXPECT_EQ(a.value(QLatin1StringView("publicKeyToken")).toString(), u"6595b64144ccf1df"_qs);
            }
        }
    }
    // For the console program this checks that the dependency is absent, not merely that it is
    // allowed.
    EXPECT_EQ(commonControls, GetParam().themedControls) << "a dependency on Microsoft.Windows.Common-Controls";

    int levels = 0;
    const auto level = element(xml, u"requestedExecutionLevel", &levels);
    ASSERT_TRUE(level.has_value()) << "no requestedExecutionLevel";
    // Exactly one execution level may be requested; element still returns only the first one it
    // saw.
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(level->value(QLatin1StringView("level")).toString(), u"asInvoker"_qs);
    EXPECT_EQ(level->value(QLatin1StringView("uiAccess")).toString(), u"false"_qs);

    // No DPI awareness is declared, in either of its spellings.
    EXPECT_FALSE(element(xml, u"dpiAware").has_value());
    EXPECT_FALSE(element(xml, u"dpiAwareness").has_value());
}

// --- MAINICON ------------------------------------------------------------

using MainIcon = CompiledResources;

TEST_P(MainIcon, GroupHoldsTheIconFileImages)
{
    // If several groups were named MAINICON, the last one found would be checked.
    const ResEntry *group = nullptr;
    for (const ResEntry *e : ofType(RT_GROUP_ICON))
        if (!e->name.isNumber && e->name.text == u"MAINICON"_qs)
            group = e;
    ASSERT_NE(group, nullptr) << "no icon group named MAINICON";

    const QByteArray &g = group->data;
    // The group header is a reserved zero word, a type word (1 for icons, 2 for cursors) and an
    // image count at offset 4.
    ASSERT_EQ(u16(g, 0), 0);
    ASSERT_EQ(u16(g, 2), 1) << "an icon group, not a cursor group";
    const std::vector<IcoImage> file = parseIco(readFile(kResources + u"/mainicon.ico"_qs));
    ASSERT_EQ(u16(g, 4), file.size()) << "the group lists every image of mainicon.ico";

    // Each group entry (14 bytes) names an RT_ICON resource that must hold
    // exactly the bytes of the file's image of that size.
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Entries follow the 6-byte header at 14 bytes each, so image 2 starts at byte 34. Width
        // is byte 0, height byte 1, bit count the word at 6, and the RT_ICON id the word at 12.
        const qsizetype entry = 6 + 14 * qsizetype(i);
        // QByteArray::at returns a plain char, which may be signed. Without the cast, a width of
        // 200 would read as -56.
        const int width = static_cast<unsigned char>(g.at(entry));
        const int height = static_cast<unsigned char>(g.at(entry + 1));
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        EXPECT_EQ(u16(g, entry + 6), 32) << "bits per pixel";
        const ResEntry *icon = numbered(RT_ICON, u16(g, entry + 12));
        ASSERT_NE(icon, nullptr) << "the group names a missing RT_ICON";
        // Images are matched by size rather than by position, so the group may list them in any
        // order.
        const auto same = std::find_if(
            file.begin(), file.end(), [&](const IcoImage &f) { return f.width == width && f.height == height; });
        ASSERT_NE(same, file.end()) << "no image of this size in mainicon.ico";
        // Each RT_ICON must hold exactly the image bytes from mainicon.ico.
        EXPECT_EQ(icon->data, same->data);
    }
}

// Each suite runs once for each entry of kWindowsPrograms, named through CaseName.
INSTANTIATE_TEST_SUITE_P(Programs, VersionRecord, testing::ValuesIn(kWindowsPrograms), CaseName{});
INSTANTIATE_TEST_SUITE_P(Programs, Manifest, testing::ValuesIn(kWindowsPrograms), CaseName{});
INSTANTIATE_TEST_SUITE_P(Programs, MainIcon, testing::ValuesIn(kWindowsPrograms), CaseName{});

} // namespace
