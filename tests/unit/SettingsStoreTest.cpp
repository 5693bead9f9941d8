#include "QSettingsStore.h"
#include "SettingConversions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <system_error>

#include <unistd.h>

namespace corvale {
namespace {

struct SingleCase {
    const char* name;
    const char* locale;
    const char* text;
    std::optional<float> value;
};

class ToSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(ToSingle, FollowsTheLocale)
{
    EXPECT_EQ(TextToSingle(QString::fromUtf8(GetParam().text), QLocale(QString::fromLatin1(GetParam().locale))),
              GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToSingle,
    ::testing::Values(SingleCase{"Whole", "C", "11550", 11550.0f}, SingleCase{"Negative", "C", "-120", -120.0f},
                      SingleCase{"Point", "C", "12.5", 12.5f}, SingleCase{"GermanComma", "de_DE", "12,5", 12.5f},
                      SingleCase{"Word", "C", "wide", std::nullopt}, SingleCase{"Empty", "C", "", std::nullopt},
                      SingleCase{"BeyondFloat", "C", "1e39", std::nullopt}),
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

TEST(ToText, PlainDecimalsWithoutGroupSeparators)
{
    EXPECT_EQ(SingleToText(11550.0f, QLocale::c()), "11550");
    EXPECT_EQ(SingleToText(-120.0f, QLocale::c()), "-120");
    EXPECT_EQ(SingleToText(1234567.0f, QLocale(QStringLiteral("en_US"))), "1234567");
    EXPECT_EQ(SingleToText(12.5f, QLocale(QStringLiteral("de_DE"))), "12,5");
    EXPECT_EQ(Int16ToText(-120), "-120");
}

class QSettingsStoreTest : public ::testing::Test {
protected:
    QString file() const { return dir.filePath(QStringLiteral("Corvale/Corvale.conf")); }
    QTemporaryDir dir;
};

TEST_F(QSettingsStoreTest, TheUsersStoreIsCorvaleConfInTheConfigFolder)
{
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QSettingsStore store;
    EXPECT_EQ(store.Location(), dir.filePath(QStringLiteral("Corvale/Corvale.conf")));
}

TEST_F(QSettingsStoreTest, WritesSectionsAndKeysAsSpelled)
{
    {
        QSettingsStore store(file());
        store.WriteSetting("Corvale", "Startup", "noise_filter", "500");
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
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "tuning_freq", "440"), "440");
}

TEST_F(QSettingsStoreTest, ReadsFilesAsAPersonWritesThem)
{
    QDir().mkpath(dir.filePath("Corvale"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    QDir().mkpath(file());
    QSettingsStore store(file());
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    const QString problem = store.Flush();
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(QSettingsStoreTest, GarbageGivesDefaultsAndIsReplacedOnWrite)
{
    QDir().mkpath(dir.filePath("Corvale"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    static const char garbage[] = "\x01\x02[[[\xff\xfe noise_filter=9 \x00\x00 garbage";
    f.write(garbage, sizeof garbage - 1);
    f.close();
    {
        QSettingsStore store(file());
        EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
        store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
        EXPECT_EQ(store.Flush(), QString());
    }
    QSettingsStore again(file());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "700");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
        EXPECT_EQ(readAll(file() + ".bad"), c.contents);
        store.WriteSetting("Corvale", "Startup", "repeat_sec", "7");
        EXPECT_EQ(store.Flush(), QString());
    }
    QSettingsStore again(file());
    EXPECT_EQ(again.LoadProblem(), QString());
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "noise_filter", "500"), QString::fromLatin1(c.noiseFilterReads));
    EXPECT_EQ(again.ReadSetting("Corvale", "Startup", "repeat_sec", "5"), "7");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(DamagedFile{"OneMalformedLine",
                                  "[Startup\n[Settings]\nMainLeft=300\n[Startup]\nnoise_filter=1234\n", "1234", "300",
                                  "not in a readable format"},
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
        writeFile(file(), "[Startup\nnoise_filter=1\n");
        QSettingsStore store(file());
        EXPECT_TRUE(store.LoadProblem().contains(file() + ".bad\"")) << store.LoadProblem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad.2"));
    for (int kind = 0; kind < 5; ++kind) {
        const QByteArray bytes = "[Startup\nnoise_filter=" + QByteArray(kind + 2, '7') + "\n";
        writeFile(file(), bytes);
        {
            // Qt takes a file of the size and time of one it read before in this process for that
            // one: this file is from another time.
            QFile written(file());
            written.open(QIODevice::ReadWrite);
            written.setFileTime(QDateTime::currentDateTime().addSecs(-1000 - kind), QFileDevice::FileModificationTime);
        }
        // Each copy older than the next, as separate starts make them.
        for (int n = 1; n <= QSettingsStore::kMaxCopies; ++n) {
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
    EXPECT_EQ(copies.size(), QSettingsStore::kMaxCopies) << copies.join(", ").toStdString();
    QByteArrayList kept;
    for (const QString& name : copies)
        kept << readAll(dir.filePath("Corvale/" + name));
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
    writeFile(file() + ".bad", "[Startup\nnoise_filter=1\n");
    QFile::setPermissions(dir.filePath("Corvale"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        QSettingsStore store(file());
        EXPECT_TRUE(store.LoadProblem().contains("cannot replace it")) << store.LoadProblem().toStdString();
        store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
        EXPECT_EQ(store.Flush(), QString());
    }
    QFile::setPermissions(dir.filePath("Corvale"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(file()), "[Startup\nnoise_filter=1\n");
}

// A pipe in the settings file's place is never opened: reading it would wait for a writer for ever.
TEST_F(QSettingsStoreTest, APipeInPlaceOfTheFileIsLeftAloneAndNeverRead)
{
    QDir().mkpath(dir.filePath("Corvale"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    QSettingsStore store(file());
    EXPECT_TRUE(store.LoadProblem().contains("not a regular file")) << store.LoadProblem().toStdString();
    EXPECT_EQ(store.ReadSetting("Corvale", "Startup", "noise_filter", "500"), "500");
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    EXPECT_EQ(store.Flush(), QString());
    EXPECT_FALSE(QFileInfo(file()).isFile());
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad"));
}

TEST_F(QSettingsStoreTest, AGoodFileIsNeitherCopiedNorReported)
{
    writeFile(file(), "[Startup]\nnoise_filter=1234\n");
    QSettingsStore store(file());
    EXPECT_EQ(store.LoadProblem(), QString());
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad"));
    EXPECT_EQ(store.Flush(), QString());
}

TEST_F(QSettingsStoreTest, AnEarlierCopyIsNotOverwritten)
{
    writeFile(file() + ".bad", "the first broken file");
    writeFile(file(), "[Startup\nnoise_filter=1\n");
    QSettingsStore store(file());
    EXPECT_EQ(readAll(file() + ".bad"), "the first broken file");
    EXPECT_EQ(readAll(file() + ".bad.2"), "[Startup\nnoise_filter=1\n");
    EXPECT_TRUE(store.LoadProblem().contains(file() + ".bad.2"));
}

// The save names the real reason: here a plain file where the settings folder should be.
TEST_F(QSettingsStoreTest, AFailedSaveSaysWhy)
{
    writeFile(dir.filePath("Corvale"), "not a folder");
    QSettingsStore store(file());
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    EXPECT_EQ(store.Flush(), QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()));
}

TEST_F(QSettingsStoreTest, AReadOnlyHomeSaysPermissionDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    QDir().mkpath(dir.filePath("home"));
    QFile::setPermissions(dir.filePath("home"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QSettingsStore store(dir.filePath("home/.config/Corvale/Corvale.conf"));
    store.WriteSetting("Corvale", "Startup", "noise_filter", "700");
    EXPECT_EQ(store.Flush(), QStringLiteral("Permission denied"));
    QFile::setPermissions(dir.filePath("home"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace corvale
