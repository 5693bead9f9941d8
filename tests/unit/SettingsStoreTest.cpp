/*
 * Checks the conversion between settings and text, and then the store that keeps that text in an
 * INI file on disk. The conversions write one locale-free form and read that form as well as
 * several localised ones. The store tests put a file, folder or pipe in a temporary directory,
 * open a store on it, read, write and flush, and often open a second store to see what reached the
 * disk. Loading problems are reported by LoadProblem and saving problems by Flush, where an empty
 * string means none, so the two are checked apart.
 */
#include "CaseNames.h"
#include "QSettingsStore.h"
#include "SettingConversions.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <pwd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <system_error>

#include <unistd.h>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

// The locale is a parameter of the conversion here, not the process default; an empty value means
// that the text is refused.
struct SingleCase {
    const char* name;
    const char* locale;
    const char* text;
    std::optional<float> value;
};

class ToSingle : public ::testing::TestWithParam<SingleCase> {};

// The C form in every locale; what an earlier release wrote in the user's locale reads as it was
// meant.
TEST_P(ToSingle, ReadsTheCFormAndTheEarlierLocalesForm)
{
    EXPECT_EQ(TextToSingle(QString::fromUtf8(GetParam().text), QLocale(QString::fromLatin1(GetParam().locale))),
              GetParam().value);
}

// The C form is tried before the locale's own, so "1.500" is 1.5 even under German, where the
// point could group thousands. A comma under English is refused, since taking it as a group mark
// would turn 432,5 into 4325. Arabic and Persian digits, and a direction mark before the minus,
// are read under C too. 1e39 is refused because the largest float is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToSingle,
    ::testing::Values(SingleCase{"Whole", "C", "11550", 11550.0f}, SingleCase{"Negative", "C", "-120", -120.0f},
                      SingleCase{"Point", "C", "12.5", 12.5f}, SingleCase{"GermanComma", "de_DE", "12,5", 12.5f},
                      SingleCase{"Word", "C", "wide", std::nullopt}, SingleCase{"Empty", "C", "", std::nullopt},
                      SingleCase{"BeyondFloat", "C", "1e39", std::nullopt},
                      SingleCase{"PointUnderGerman", "de_DE", "1.500", 1.5f},
                      SingleCase{"PointUnderEnglish", "en_US", "1.500", 1.5f},
                      SingleCase{"HebrewMarkedMinus", "he_IL", "\u200e-1500", -1500.0f},
                      SingleCase{"HebrewMarkedMinusUnderC", "C", "\u200e-1500", -1500.0f},
                      SingleCase{"ArabicDigitsUnderC", "C", "\u0661\u0665\u0660\u0660", 1500.0f},
                      SingleCase{"ArabicDigitsAndMarkUnderEnglish", "en_US", "\u0661\u0662\u066b\u0665", 12.5f},
                      SingleCase{"PersianDigitsUnderC", "C", "\u06f9\u06f8\u06f8\u06f5", 9885.0f},
                      SingleCase{"CommaUnderEnglishIsNoGroup", "en_US", "432,5", std::nullopt},
                      SingleCase{"CommaUnderGerman", "de_DE", "432,5", 432.5f}),
    [](const auto& row) { return std::string(row.param.name); });

struct Int16Case {
    const char* name;
    const char* text;
    std::optional<std::int16_t> value;
};

class ToInt16 : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16, RoundsHalfToEvenWithinRange)
{
    EXPECT_EQ(TextToInt16(QString::fromUtf8(GetParam().text), QLocale::c()), GetParam().value);
}

// Ties go to the even neighbour: 440.5 gives 440 and 441.5 gives 442. The range applies to the
// rounded value, so 32767.5, which rounds to 32768, is refused instead of being cut to the
// maximum.
INSTANTIATE_TEST_SUITE_P(Texts, ToInt16,
                         ::testing::Values(Int16Case{"Plain", "440", std::int16_t{440}},
                                           Int16Case{"HalfDown", "440.5", std::int16_t{440}},
                                           Int16Case{"HalfUp", "441.5", std::int16_t{442}},
                                           Int16Case{"Lowest", "-32768", std::int16_t{-32768}},
                                           Int16Case{"Highest", "32767", std::int16_t{32767}},
                                           Int16Case{"TooLarge", "32768", std::nullopt},
                                           Int16Case{"TooSmall", "-32769", std::nullopt},
                                           Int16Case{"HalfPastTheTop", "32767.5", std::nullopt},
                                           Int16Case{"NotANumber", "loud", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

class ToText : public ::testing::TestWithParam<const char*> {
protected:
    // The default locale belongs to the whole process, so TearDown has to put C back for the tests
    // that follow.
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Whatever the user's locale, the file holds one form, which every locale reads back.
TEST_P(ToText, PlainCDecimalsInEveryLocale)
{
    EXPECT_EQ(SingleToText(11550.0f), "11550");
    EXPECT_EQ(SingleToText(-1500.0f), "-1500");
    // Seven digits, to rule out both group separators and a short form such as 1.23457e+06.
    EXPECT_EQ(SingleToText(1234567.0f), "1234567");
    EXPECT_EQ(SingleToText(12.5f), "12.5");
    EXPECT_EQ(Int16ToText(-120), "-120");
    // The round trip names no locale in either direction, and it must keep the sign and the value
    // under each default locale in the list.
    EXPECT_EQ(TextToSingle(SingleToText(-1500.0f)), -1500.0f);
    EXPECT_EQ(TextToInt16(Int16ToText(-120)), std::int16_t{-120});
}

INSTANTIATE_TEST_SUITE_P(Locales, ToText,
                         ::testing::Values("C", "en_US", "de_DE", "he_IL", "ar_EG", "fa_IR", "fr_FR", "ru_RU"),
                         [](const auto& row) { return std::string(row.param); });

// Each test gets its own instance and so its own empty directory, removed at the end. The Corvale
// folder inside it does not exist until a test or the store makes it.
class QSettingsStoreTest : public ::testing::Test {
protected:
    QString file() const { return dir.filePath(QStringLiteral("Corvale/Corvale.conf")); }
    QTemporaryDir dir;
};

TEST_F(QSettingsStoreTest, TheUsersStoreIsCorvaleConfInTheConfigFolder)
{
    // Has to be set before the store is constructed, because the constructor without a path works
    // out its location from the environment. It also keeps the test away from the real settings.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QSettingsStore store;
    EXPECT_EQ(store.Location(), dir.filePath(QStringLiteral("Corvale/Corvale.conf")));
}

TEST_F(QSettingsStoreTest, WritesSectionsAndKeysAsSpelled)
{
    {
        // The inner block destroys the store before the file is looked at.
        QSettingsStore store(file());
        store.WriteSetting("Corvale", "Startup", "noise_filter", "500");
        // A leading blank and a comma are what an INI file loses or splits when a value is not
        // quoted, so this text has to survive the round trip below.
        store.WriteSetting("Corvale", "Startup", "repeat_sec", " 40, or so");
        store.WriteSetting("Corvale", "Settings", "MainLeft", "-120");
        EXPECT_EQ(store.Flush(), QString());
    }
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("[Startup]")) << text.toStdString();
    EXPECT_TRUE(text.contains("noise_filter=500")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Settings]")) << text.toStdString();
    EXPECT_TRUE(text.contains("MainLeft=-120")) << text.toStdString();

    QSettingsStore again(file());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "repeat_sec", "5"), " 40, or so");
    // A key that was never written gives the default passed in.
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "tuning_freq", "440"), "440");
}

TEST_F(QSettingsStoreTest, ReadsFilesAsAPersonWritesThem)
{
    QDir().mkpath(dir.filePath("Corvale"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The comma in repeat_sec is not quoted, as someone editing by hand would leave it; QSettings
    // alone would read it as a list of two values.
    f.write("[Startup]\ntuning_freq=432\nrepeat_sec=1,5\n\n[Settings]\nMainWidth=9000\n");
    f.close();
    QSettingsStore store(file());
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "tuning_freq", "440"), "432");
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "repeat_sec", "5"), "1,5");
    EXPECT_EQ(store.ReadSetting("Corvale", "Settings", "MainWidth", "11550"), "9000");
    EXPECT_EQ(store.ReadSetting("Corvale", "Settings", "MainTop", "0"), "0");
}

TEST_F(QSettingsStoreTest, AFolderInPlaceOfTheFileGivesDefaultsAndAReasonOnWrite)
{
    // Creates a directory with the name of the settings file, so the path exists but can be
    // neither read nor replaced as a file.
    QDir().mkpath(file());
    QSettingsStore store(file());
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    const QString problem = store.Flush();
    EXPECT_FALSE(problem.isEmpty());
    // The failed save must not have removed the folder to make room for itself.
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(QSettingsStoreTest, GarbageGivesDefaultsAndIsReplacedOnWrite)
{
    QDir().mkpath(dir.filePath("Corvale"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    static const char garbage[] = "\x01\x02[[[\xff\xfe noise_filter=9 \x00\x00 garbage";
    // The length is passed because the bytes contain zeros, at which a plain C string would end;
    // the 1 taken off is the terminator.
    f.write(garbage, sizeof garbage - 1);
    f.close();
    {
        QSettingsStore store(file());
        // The bytes do contain noise_filter=9, but in no readable line, so the default is
        // expected.
        EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
        store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
        EXPECT_EQ(store.Flush(), QString());
    }
    QSettingsStore again(file());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "700");
}

// A file that cannot be opened gives an empty array, the same as an empty file, so comparing with
// non-empty bytes also shows that the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The return type must be void because ASSERT_TRUE returns from the function it stands in. The
// folder is made first, and the file is closed on return, so its bytes are on disk before a store
// opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The expected readings are what survives the damage; where nothing does, they equal the defaults
// that the tests pass in, 500 and 0.
struct DamagedFile {
    const char* name;
    QByteArray contents;
    const char* noiseFilterReads; // what the store hands back for Startup/noise_filter
    const char* mainLeftReads;
    const char* reason; // in the message to the user
};

QByteArray hugeButValid()
{
    QByteArray bytes = "[Startup]\nnoise_filter=1234\n[Padding]\n";
    // Stops at the first size above the limit. The current size goes into each key, which keeps
    // the keys distinct, so size is the only thing wrong with this file and its 1234 must still
    // not be used.
    while (bytes.size() <= QSettingsStore::kMaxFileBytes)
        bytes += "key" + QByteArray::number(bytes.size()) + "=a value nobody wrote\n";
    return bytes;
}

class DamagedFiles : public QSettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// Whatever is wrong with the file, it is kept as it was beside the store, the user is told where,
// every key that can still be read is used, and the next save is not reported as a failure.
TEST_P(DamagedFiles, AreKeptAsideAndWhatCanBeReadIsUsed)
{
    const DamagedFile& c = GetParam();
    writeFile(file(), c.contents);
    {
        QSettingsStore store(file());
        EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"),
                  QString::fromLatin1(c.noiseFilterReads));
        EXPECT_EQ(store.ReadSetting("Corvale", "Settings", "MainLeft", "0"), QString::fromLatin1(c.mainLeftReads));
        const QString problem = store.LoadProblem();
        EXPECT_TRUE(problem.contains(file() + ".bad")) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.reason))) << problem.toStdString();
        // The copy has to match byte for byte, including the parts that could not be read.
        EXPECT_EQ(readAll(file() + ".bad"), c.contents);
        store.WriteSetting("Corvale", "Startup", "repeat_sec", "7");
        // The loading problem was already told through LoadProblem, so a save that works must not
        // bring it up again.
        EXPECT_EQ(store.Flush(), QString());
    }
    QSettingsStore again(file());
    // The second store finds a good file: the save replaced the damaged one and carried over the
    // values that could be read, beside the new repeat_sec.
    EXPECT_EQ(again.LoadProblem(), QString());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "noise_filter", "500"), QString::fromLatin1(c.noiseFilterReads));
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "repeat_sec", "5"), "7");
}

// In the first three files a header lacks its closing bracket, yet the sections after it are still
// read, including the later, well-formed [Startup]. In the fourth, one bad line does not cost the
// keys around it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(DamagedFile{"OneMalformedLine",
                                  "[Startup\n[Settings]\nMainLeft=300\n[Startup]\nnoise_filter=1234\n", "1234", "300",
                                  "not in a readable format"},
                      DamagedFile{"AnUnclosedFirstHeaderBeforeAWindowPlace",
                                  "[Startup\n[Settings]\nMainLeft=1500\nMainTop=1200\nMainWidth=11550\n"
                                  "MainHeight=9885\n[Startup]\nnoise_filter=700\nrepeat_sec=9\n",
                                  "700", "1500", "not in a readable format"},
                      DamagedFile{"WindowsLineEnds",
                                  "[Startup\r\n[Settings]\r\nMainLeft=1500\r\n[Startup]\r\nnoise_filter=700\r\n", "700",
                                  "1500", "not in a readable format"},
                      DamagedFile{"ABadLineInsideASection",
                                  "[Startup]\nnoise_filter=700\nthis line is not a key\n[Settings]\nMainLeft=300\n",
                                  "700", "300", "not in a readable format"},
                      DamagedFile{"Garbage", QByteArray("\x01\x02[[[\xff\xfe noise_filter=9 \x00\x00 garbage", 31),
                                  "500", "0", "not in a readable format"},
                      DamagedFile{"FarTooLarge", hugeButValid(), "500", "0", "far larger"}),
    [](const auto& row) { return std::string(row.param.name); });

// The same, through the store the program itself opens: $XDG_CONFIG_HOME/Corvale/Corvale.conf.
TEST_P(DamagedFiles, AreKeptAsideAlsoInTheUsersStore)
{
    const DamagedFile& c = GetParam();
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    writeFile(file(), c.contents);
    {
        QSettingsStore store;
        // An ASSERT, so that the test ends before writing anything if the store points at some
        // other file.
        ASSERT_EQ(store.Location(), file());
        EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"),
                  QString::fromLatin1(c.noiseFilterReads));
        EXPECT_TRUE(store.LoadProblem().contains(QString::fromLatin1(c.reason))) << store.LoadProblem().toStdString();
        EXPECT_EQ(readAll(file() + ".bad"), c.contents);
        store.WriteSetting("Corvale", "Startup", "repeat_sec", "7");
        EXPECT_EQ(store.Flush(), QString()) << "the save succeeded and says so";
    }
    QSettingsStore again;
    EXPECT_EQ(again.LoadProblem(), QString());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "repeat_sec", "5"), "7");
}

// A file bad at every start is kept once; different bad files keep the newest three.
TEST_F(QSettingsStoreTest, CopiesOfDamagedFilesAreBounded)
{
    for (int start = 0; start < 5; ++start) {
        // The same bytes each time, so each start must find the existing copy and name it again.
        // The closing quote in the text checked below tells .bad from .bad.2.
        writeFile(file(), "[Startup\nnoise_filter=1\n");
        QSettingsStore store(file());
        EXPECT_TRUE(store.LoadProblem().contains(file() + ".bad\"")) << store.LoadProblem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad.2"));
    for (int kind = 0; kind < 5; ++kind) {
        // From two sevens for kind 0 up to six for kind 4, so no two files are alike and each one
        // needs a copy of its own.
        const QByteArray bytes = "[Startup\nnoise_filter=" + QByteArray(kind + 2, '7') + "\n";
        writeFile(file(), bytes);
        {
            // Qt takes a file of the size and time of one it read before in this process for that
            // one: this file is from another time.
            QFile written(file());
            // The time can only be set on an open file, and the block closes it again before the
            // store reads it.
            written.open(QIODevice::ReadWrite);
            written.setFileTime(QDateTime::currentDateTime().addSecs(-1000 - kind), QFileDevice::FileModificationTime);
        }
        // Each copy older than the next, as separate starts make them.
        for (int n = 1; n <= QSettingsStore::kMaxCopies; ++n) {
            // The first copy has no number; the next ones are .bad.2, .bad.3 and so on.
            const QString name = n == 1 ? file() + ".bad" : file() + ".bad." + QString::number(n);
            QFile copy(name);
            if (copy.open(QIODevice::ReadWrite))
                copy.setFileTime(copy.fileTime(QFileDevice::FileModificationTime).addSecs(-10),
                                 QFileDevice::FileModificationTime);
        }
        QSettingsStore store(file());
        EXPECT_FALSE(store.LoadProblem().isEmpty());
    }
    QStringList copies = QDir(dir.filePath("Corvale")).entryList({"Corvale.conf.bad*"}, QDir::Files);
    // Six different damaged contents have passed through by now, one from the first loop and five
    // from the second, but only the permitted number may remain.
    EXPECT_EQ(copies.size(), QSettingsStore::kMaxCopies) << copies.join(", ").toStdString();
    QByteArrayList kept;
    for (const QString& name : copies)
        kept << readAll(dir.filePath("Corvale/" + name));
    // Kinds 2, 3 and 4 are the newest, with four, five and six sevens. Which name holds which copy
    // is left open, so only the contents are searched.
    for (int kind = 2; kind < 5; ++kind)
        EXPECT_TRUE(kept.contains("[Startup\nnoise_filter=" + QByteArray(kind + 2, '7') + "\n")) << "kind " << kind;
}

// Where the damaged file cannot be removed, it is left as it is, nothing is saved over it, and
// one message says so.
TEST_F(QSettingsStoreTest, ADamagedFileThatCannotBeReplacedIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    writeFile(file(), "[Startup\nnoise_filter=1\n");
    // A copy with the same bytes is already there, so none has to be made and what fails is
    // replacing the original.
    writeFile(file() + ".bad", "[Startup\nnoise_filter=1\n");
    // Without write permission on the folder, nothing in it can be created, renamed or removed,
    // although the file itself is still readable.
    QFile::setPermissions(dir.filePath("Corvale"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        QSettingsStore store(file());
        EXPECT_TRUE(store.LoadProblem().contains("cannot replace it")) << store.LoadProblem().toStdString();
        store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
        // No second complaint: the user already knows from LoadProblem that nothing will be saved.
        EXPECT_EQ(store.Flush(), QString());
    }
    // Write permission comes back so that the temporary directory can be deleted.
    QFile::setPermissions(dir.filePath("Corvale"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(file()), "[Startup\nnoise_filter=1\n");
}

// A pipe in the settings file's place is never opened: reading it would wait for a writer for ever.
TEST_F(QSettingsStoreTest, APipeInPlaceOfTheFileIsLeftAloneAndNeverRead)
{
    // mkfifo does not create missing folders, so the parent has to exist first.
    QDir().mkpath(dir.filePath("Corvale"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    QSettingsStore store(file());
    EXPECT_TRUE(store.LoadProblem().contains("not a regular file")) << store.LoadProblem().toStdString();
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    // As with the damaged file that cannot be replaced, the refusal was reported on loading and
    // the flush adds nothing.
    EXPECT_EQ(store.Flush(), QString());
    // The pipe was not replaced by a regular file, and below, no copy of it was attempted.
    EXPECT_FALSE(QFileInfo(file()).isFile());
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad"));
}

TEST_F(QSettingsStoreTest, AGoodFileIsNeitherCopiedNorReported)
{
    writeFile(file(), "[Startup]\nnoise_filter=1234\n");
    QSettingsStore store(file());
    EXPECT_EQ(store.LoadProblem(), QString());
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad"));
    // A flush with nothing written also counts as a success.
    EXPECT_EQ(store.Flush(), QString());
}

TEST_F(QSettingsStoreTest, AnEarlierCopyIsNotOverwritten)
{
    // The existing copy differs from the new damaged file, so the next number is used. With equal
    // bytes the old copy would have served.
    writeFile(file() + ".bad", "the first broken file");
    writeFile(file(), "[Startup\nnoise_filter=1\n");
    QSettingsStore store(file());
    EXPECT_EQ(readAll(file() + ".bad"), "the first broken file");
    EXPECT_EQ(readAll(file() + ".bad.2"), "[Startup\nnoise_filter=1\n");
    // The message has to name the copy made this time, not the older one.
    EXPECT_TRUE(store.LoadProblem().contains(file() + ".bad.2"));
}

// The save names the real reason: here a plain file where the settings folder should be.
TEST_F(QSettingsStoreTest, AFailedSaveSaysWhy)
{
    writeFile(dir.filePath("Corvale"), "not a folder");
    QSettingsStore store(file());
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    // The expected text is built from the error code, so it follows the wording of the system's
    // own messages.
    EXPECT_EQ(store.Flush(), QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()));
}

// A value with an unquoted comma is read as the text it is, and written back the same way (not as
// the list "432, 5" QSettings would make of it).
TEST_F(QSettingsStoreTest, ACommaInAHandEditedValueStaysAsWritten)
{
    writeFile(file(), "[Startup]\ntuning_freq=432,5\n");
    {
        QSettingsStore store(file());
        EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "tuning_freq", "440"), "432,5");
        // Changes another key, so that the save has to carry the untouched tuning_freq along.
        store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
        EXPECT_EQ(store.Flush(), QString());
    }
    // Looks at the raw bytes, because a value that had become a list could still look right when
    // read back through the store.
    EXPECT_FALSE(readAll(file()).contains("432, 5")) << readAll(file()).toStdString();
    QSettingsStore again(file());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "tuning_freq", "440"), "432,5");
}

// A write that fails although the file can be opened (a full disk, a quota, a size limit) names
// the system's reason; here the process's file size limit stands in for the full disk.
TEST_F(QSettingsStoreTest, AWriteThatFailsNamesTheSystemsReason)
{
    writeFile(file(), "[Startup]\nnoise_filter=1\n");
    QSettingsStore store(file());
    // The values alone come to 200 * 40 = 8000 characters, far above the 256 bytes allowed below,
    // so the write is sure to hit the limit.
    for (int i = 0; i < 200; ++i)
        store.WriteSetting("Corvale", "Padding", QStringLiteral("key%1").arg(i), QString(40, QLatin1Char('x')));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with "file too
    // large" and the store gets an error to report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, since a process without privileges may raise that again but
    // not a lowered hard limit.
    small.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Nothing but the flush runs under the limit. The result is checked after the limit and the
    // handler are back, so a test log written to a file is not cut short.
    const QString problem = store.Flush();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(problem, QString::fromStdString(std::make_error_code(std::errc::file_too_large).message()));
}

// Without HOME the settings go to the home folder the system names for the user, and the user is
// told where; they never land in /.config.
TEST_F(QSettingsStoreTest, WithoutHomeTheSettingsGoWhereTheSystemsHomeIsAndSaySo)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    // The location is settled in the constructor, so both variables can be put back right after it
    // and before any check. Nothing is written through this store, which may point at the real
    // home folder.
    QSettingsStore store;
    qputenv("HOME", home);
    // If the variable was unset or empty before, it is left unset.
    if (!config.isEmpty())
        qputenv("XDG_CONFIG_HOME", config);
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const QString expected = QDir::cleanPath(QFile::decodeName(entry->pw_dir)) + "/.config/Corvale/Corvale.conf";
    // Some system accounts have / as their home. There the store must say that it cannot keep
    // settings instead of naming a path.
    if (QDir::cleanPath(QFile::decodeName(entry->pw_dir)) == "/") {
        EXPECT_TRUE(store.LoadProblem().contains("cannot keep its settings")) << store.LoadProblem().toStdString();
    } else {
        EXPECT_EQ(store.Location(), expected);
        EXPECT_TRUE(store.LoadProblem().contains(expected)) << store.LoadProblem().toStdString();
    }
    // Holds in both branches, whatever home the system names.
    EXPECT_FALSE(store.Location().startsWith("/.config"));
}

TEST_F(QSettingsStoreTest, AReadOnlyHomeSaysPermissionDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    QDir().mkpath(dir.filePath("home"));
    // The home folder can be entered but not written to, so the missing .config inside it cannot
    // be created.
    QFile::setPermissions(dir.filePath("home"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QSettingsStore store(dir.filePath("home/.config/Corvale/Corvale.conf"));
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    // The save has to give the cause met while creating the folders, not a general failure to
    // write the file.
    EXPECT_EQ(store.Flush(), QStringLiteral("Permission denied"));
    // Restored so that the temporary directory can be cleaned up.
    QFile::setPermissions(dir.filePath("home"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace corvale
