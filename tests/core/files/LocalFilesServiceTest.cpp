/*
 * Runs LocalFilesService in a scratch folder and checks both the text it hands back and the bytes
 * it leaves on disk. Each fixture test gets its own folder and service, and changes files behind
 * the service's back to tell a cached answer from a fresh read. Documents go in through the raw
 * helpers and come out through the service, or the other way round, so encoding is checked in both
 * directions. The zip tests use static calls and need no folder. The last test forks real writer
 * processes and kills them to see whether documents are replaced as a whole.
 */
#include "core/files/LocalFilesService.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/TextEncoding.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace campfire {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;
using testsupport::LogCapture;
using engine::platform::testing::ScratchFolder;

// An unreadable file gives an empty string, just as an empty file does, so a comparison with
// expected bytes fails without an exception.
std::string ReadBytes(const fs::path& file) { return FileSystem::ReadWholeFile(file).value_or(std::string()); }

// Goes around the service, so its cache does not learn of the change. The folders are made first
// because an ofstream creates only the file, and binary mode keeps the bytes as given.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class LocalFilesServiceTest : public ::testing::Test {
protected:
    fs::path Saves() const { return scratch / "QV" / "Saves"; }
    fs::path Doc(std::string_view name) const { return Saves() / (std::string(name) + ".jsf"); }

    // Must stay above the service: members are built in order, and the service takes its path from
    // this folder.
    ScratchFolder scratch;
    LocalFilesService files{scratch.Path()};
};

TEST_F(LocalFilesServiceTest, PathsLiveUnderQvInThePersistentFolder) {
    EXPECT_EQ(files.LOCAL_PATH(), scratch / "QV");
    // The expected path is QV/Saves/StorageModelSave.jsf under the scratch folder. Asking for the
    // path also makes the folder, which the next check relies on.
    EXPECT_EQ(files.CheckFolderAndGetPath("Saves", "StorageModelSave"), Doc("StorageModelSave").string());
    EXPECT_TRUE(fs::is_directory(Saves()));
}

TEST_F(LocalFilesServiceTest, FirstReadOfAMissingDocumentCreatesOnlyTheFolder) {
    EXPECT_EQ(files.GetJsonFile("Saves", "Missing"), "");
    EXPECT_TRUE(fs::is_directory(Saves()));
    EXPECT_FALSE(fs::exists(Doc("Missing")));
}

TEST_F(LocalFilesServiceTest, BlankDocumentIsReadFromDiskOnEveryRequest) {
    // Text of nothing but white space is handed out but not kept, so the second write below is
    // seen by the next read.
    WriteBytes(Doc("Blank"), TextEncoding::EncodeUtf16LeWithBom(" \r\n\t"));
    EXPECT_EQ(files.GetJsonFile("Saves", "Blank"), " \r\n\t");
    WriteBytes(Doc("Blank"), TextEncoding::EncodeUtf16LeWithBom("{\"a\":1}"));
    EXPECT_EQ(files.GetJsonFile("Saves", "Blank"), "{\"a\":1}");
    // Now cached: a change on disk is no longer seen.
    WriteBytes(Doc("Blank"), TextEncoding::EncodeUtf16LeWithBom("{}"));
    EXPECT_EQ(files.GetJsonFile("Saves", "Blank"), "{\"a\":1}");
}

TEST_F(LocalFilesServiceTest, SavedTextIsServedFromTheCache) {
    ASSERT_TRUE(files.SaveJsonFile("Saves", "Doc", "{\"stor\":{}}"));
    // With the file gone, the cache is the only place the text can come from.
    fs::remove(Doc("Doc"));
    EXPECT_EQ(files.GetJsonFile("Saves", "Doc"), "{\"stor\":{}}");
}

TEST_F(LocalFilesServiceTest, WrittenDocumentsAreUtf16LittleEndianWithByteOrderMark) {
    ASSERT_TRUE(files.SaveJsonFile("Saves", "Tiny", "{}"));
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The six bytes are the mark FF FE, then 7B 00 for the opening brace and 7D 00 for the
    // closing one.
    EXPECT_EQ(ReadBytes(Doc("Tiny")), std::string("\xFF\xFE\x7B\x00\x7D\x00", 6));

    // Covers both kinds of non-ASCII text: C3 A9 becomes one UTF-16 unit, while the four-byte
    // character needs a surrogate pair.
    const std::string text = "{\"name\":\"Caf\xC3\xA9 \xF0\x9F\x94\xA5\"}";
    ASSERT_TRUE(files.SaveJsonFile("Saves", "Wide", text));
    const std::string bytes = ReadBytes(Doc("Wide"));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(TextEncoding::DecodeDocument(bytes), text);
    // A second service starts with an empty cache, so its answer has to come from the file.
    LocalFilesService fresh(scratch.Path());
    EXPECT_EQ(fresh.GetJsonFile("Saves", "Wide"), text);
}

TEST_F(LocalFilesServiceTest, ForeignUtf8DocumentsAreReadByTheirMark) {
    const std::string text = "{\"a\":\"\xC3\xA9\"}";
    // A UTF-8 mark selects UTF-8 and is dropped from the result. Without it the same bytes come
    // back as different text that is not valid JSON, so a caller that parses the result will
    // notice.
    WriteBytes(Doc("WithMark"), "\xEF\xBB\xBF" + text);
    WriteBytes(Doc("WithoutMark"), text);
    EXPECT_EQ(files.GetJsonFile("Saves", "WithMark"), text);
    const std::string garbled = files.GetJsonFile("Saves", "WithoutMark");
    EXPECT_NE(garbled, text);
    EXPECT_FALSE(nlohmann::json::accept(garbled));
}

TEST_F(LocalFilesServiceTest, FailedWriteIsLoggedAndReportedButNeverThrown) {
    // A plain file where the folder should be: neither the folder nor the document can be made.
    WriteBytes(scratch / "QV" / "Saves", "not a folder");
    LogCapture log;
    // Starts as true, so the check below passes only if the call returned and really reported
    // false.
    bool saved = true;
    EXPECT_NO_THROW(saved = files.SaveJsonFile("Saves", "Doc", "{\"x\":1}"));
    EXPECT_FALSE(saved);
    // The cache keeps the text, so play goes on with it.
    EXPECT_EQ(files.GetJsonFile("Saves", "Doc"), "{\"x\":1}");
    EXPECT_EQ(ReadBytes(scratch / "QV" / "Saves"), "not a folder");
    // Later writes and reads fail the same way without a line each.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(files.SaveJsonFile("Saves", "Doc" + std::to_string(i), "{}"));
    // A read needs the folder too and meets the same obstacle. After one failed save, three more
    // and this read, the log still holds a single error.
    files.GetJsonFile("Saves", "Other");
    EXPECT_EQ(log.Count(Level::Error), 1);
    EXPECT_EQ(log.Count(Level::Error, "cannot create folder"), 1);
}

TEST_F(LocalFilesServiceTest, EveryReadMakesAMissingFolderAgain) {
    EXPECT_EQ(files.GetJsonFile("Saves", "A"), "");
    fs::remove_all(Saves());  // something else removes it
    // An earlier miss for the same name must not cut the folder check short.
    EXPECT_EQ(files.GetJsonFile("Saves", "A"), "");
    EXPECT_TRUE(fs::is_directory(Saves()));
    fs::remove_all(Saves());
    files.CheckFolderAndGetPath("Saves", "A");
    EXPECT_TRUE(fs::is_directory(Saves()));
}

// A name that is there but is no regular file is unreadable, not missing, and a read returns at
// once (a pipe would otherwise wait for a writer for good).
TEST_F(LocalFilesServiceTest, ADocumentThatIsNoRegularFileIsUnreadableNotMissing) {
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is not a regular file)");
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is a folder)");
    fs::create_directories(Saves());
    // Nothing opens the pipe for writing, so a plain open for reading would block here. Mode 0600
    // lets the owner read it, which rules out permissions as the cause of the refusal.
    ASSERT_EQ(::mkfifo(Doc("Pipe").c_str(), 0600), 0);
    fs::create_directories(Doc("Folder"));
    for (const char* name : {"Pipe", "Folder"}) {
        // ReadJsonFile tells unreadable from missing and gives a reason. GetJsonFile flattens both
        // to an empty string, so code that must not overwrite an unreadable document needs the
        // former.
        const auto file = files.ReadJsonFile("Saves", name);
        EXPECT_TRUE(file.unreadable) << name;
        EXPECT_FALSE(file.reason.empty()) << name;
        EXPECT_EQ(file.text, "") << name;
        EXPECT_EQ(files.GetJsonFile("Saves", name), "") << name;
    }
    EXPECT_FALSE(files.ReadJsonFile("Saves", "Missing").unreadable);
}

TEST_F(LocalFilesServiceTest, DeletingForgetsCachedTexts) {
    ASSERT_TRUE(files.SaveJsonFile("Saves", "A", "{\"a\":1}"));
    ASSERT_TRUE(files.SaveJsonFile("Saves", "B", "{\"b\":1}"));
    ASSERT_TRUE(files.SaveJsonFile("Other", "C", "{\"c\":1}"));

    files.DeleteJsonFile("Saves", "A");
    EXPECT_FALSE(fs::exists(Doc("A")));
    // Checks the cache as well as the disk: a text left in the cache would come back here although
    // the file is gone.
    EXPECT_EQ(files.GetJsonFile("Saves", "A"), "");

    files.DeleteFolder("Saves");
    // Has to come before the next read, since reading from a missing folder makes it again.
    EXPECT_FALSE(fs::exists(Saves()));
    EXPECT_EQ(files.GetJsonFile("Saves", "B"), "");
    // Only the texts of the deleted folder are forgotten; those of its neighbour stay.
    EXPECT_EQ(files.GetJsonFile("Other", "C"), "{\"c\":1}");
    EXPECT_NO_THROW(files.DeleteFolder("NeverMade"));
}

TEST_F(LocalFilesServiceTest, MovingAsideKeepsTheBytesAndForgetsTheText) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    const std::string bytes = TextEncoding::EncodeUtf16LeWithBom("{broken");
    WriteBytes(Doc("Bad"), bytes);
    // The service does not parse, so broken JSON is returned as it stands. This read also puts the
    // text in the cache, which lets the last check show that the move dropped it.
    ASSERT_EQ(files.GetJsonFile("Saves", "Bad"), "{broken");
    EXPECT_TRUE(files.MoveJsonFileAside("Saves", "Bad"));
    EXPECT_FALSE(fs::exists(Doc("Bad")));
    // The suffix is added to the whole file name, so Bad.jsf becomes Bad.jsf.bad, and the contents
    // are not encoded anew.
    EXPECT_EQ(ReadBytes(Saves() / "Bad.jsf.bad"), bytes);
    EXPECT_EQ(files.GetJsonFile("Saves", "Bad"), "");
}

TEST(LocalFilesZipTest, ZipIsGzipOfTheUtf16TextAndUnZipGivesItBack) {
    const std::string texts[] = {"", "{\"a\":1}", "caf\xC3\xA9 \xF0\x9F\x94\xA5", std::string(300000, 'z')};
    for (const auto& text : texts) {
        const std::string zipped = LocalFilesService::Zip(text);
        // A gzip header takes 10 bytes and the trailer 8, so even the empty text gives at least
        // 18. The check also guards the two index reads below.
        ASSERT_GE(zipped.size(), 18u);
        // The casts matter where char is signed: there 0x8B would be negative and never equal the
        // constant.
        EXPECT_EQ(static_cast<unsigned char>(zipped[0]), 0x1F);
        EXPECT_EQ(static_cast<unsigned char>(zipped[1]), 0x8B);
        EXPECT_EQ(engine::platform::Gzip::Decompress(zipped), TextEncoding::EncodeUtf16Le(text)) << "no byte-order mark";
        EXPECT_EQ(LocalFilesService::UnZip(zipped), text);
    }
    // The text is 600000 bytes as UTF-16, so a result below 2000 shows that it was compressed and
    // not merely stored.
    EXPECT_LT(LocalFilesService::Zip(std::string(300000, 'z')).size(), 2000u);
}

TEST(LocalFilesZipTest, DamagedInputGivesNothingAndALogLine) {
    const std::string good = LocalFilesService::Zip("{\"coins\":12345,\"names\":[\"a\",\"b\"]}");
    std::string flipped = good;
    // XOR with a non-zero mask is certain to change the byte, whatever it was.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
    std::string badSum = good;
    // A gzip stream ends with a four-byte checksum and a four-byte length, so the sixth byte from
    // the end lies in the checksum. The data itself still inflates, and only the sum disagrees.
    badSum[good.size() - 6] = static_cast<char>(badSum[good.size() - 6] ^ 0x01);
    // The cut at 12 bytes keeps the 10-byte header and almost no data, while the other cut loses
    // just the last byte of the trailer. Extra bytes after a complete stream are refused too.
    const std::string cases[] = {"", "not gzip at all", good.substr(0, good.size() - 1), good.substr(0, 12),
                                 flipped, badSum, good + "trailing"};
    for (const auto& bytes : cases) {
        // A new capture for each case, so the one expected line belongs to that case.
        LogCapture log;
        EXPECT_EQ(LocalFilesService::UnZip(bytes), "") << bytes.size();
        EXPECT_EQ(log.Count(Level::Error, "cannot unzip"), 1) << bytes.size();
    }
    // A tiny stream that would inflate past the limit is refused, not followed.
    const std::string bomb = engine::platform::Gzip::Compress(std::string(2u << 20, '\0'));
    EXPECT_FALSE(engine::platform::Gzip::Decompress(bomb, 1u << 20));
    // The same stream inflates without the explicit limit, so the refusal above comes from the
    // limit of 1 MiB against 2 MiB of content, not from damage.
    EXPECT_TRUE(engine::platform::Gzip::Decompress(bomb));
}

// Kill a writer at random moments: every document on disk must hold one complete text, the old
// or the new one, never a mix or a truncation.
TEST_F(LocalFilesServiceTest, KilledWriterLeavesEveryDocumentWhole) {
    // The two texts differ in length and in fill letter. The shorter new text written over the old
    // one in place would leave a tail of the old, and a cut text equals neither.
    const std::string oldText = "{\"v\":\"" + std::string(150000, 'o') + "\"}";
    const std::string newText = "{\"v\":\"" + std::string(90000, 'n') + "\",\"w\":[1,2,3]}";
    const std::vector<std::string> names = {"D0", "D1", "D2", "D3"};
    // Every document exists before the first kill, so one that is missing later reads as empty and
    // fails the comparison.
    for (const auto& name : names) ASSERT_TRUE(files.SaveJsonFile("Saves", name, oldText));

    // The fixed seed repeats the delays from run to run, though where a writer stands when it is
    // killed still depends on the system.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            LocalFilesService writer(scratch.Path());
            // Goes round the four documents with one text and then the other: i from 0 to 3 writes
            // the new text, 4 to 7 the old, 8 to 11 the new again. The loop has no exit, so the
            // child never falls back into the test runner and ends only by the kill.
            for (std::size_t i = 0;; ++i)
                writer.SaveJsonFile("Saves", names[i % names.size()], (i / names.size()) % 2 ? oldText : newText);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing is still writing while the documents are
        // checked, and no zombie is left behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        for (const auto& name : names) {
            // Reads the disk directly. The fixture's service has the old text cached from its own
            // saves and would hide any damage.
            const std::string text = TextEncoding::DecodeDocument(ReadBytes(Doc(name)));
            EXPECT_TRUE(text == oldText || text == newText) << name << " after round " << round << " holds "
                                                            << text.size() << " characters";
        }
    }

    // What the killed writers left half-written goes at the next start; the documents stay.
    files.SweepTemporaries("Saves");
    for (const auto& entry : fs::directory_iterator(Saves()))
        EXPECT_FALSE(FileSystem::IsTemporaryName(entry.path().filename().string())) << entry.path();
    for (const auto& name : names) EXPECT_TRUE(fs::is_regular_file(Doc(name))) << name;
}

}  // namespace
}  // namespace campfire
