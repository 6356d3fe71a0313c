// A child process writes saves in a loop and is killed at random points; whatever file is
// left must decipher to one of the texts written, never to a torn mix or nothing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "TempFolder.h"
#include "framework/data/JVFileIO.h"
#include "framework/data/JVSaveData.h"

namespace {

constexpr int kKills = 200;

std::vector<std::string> SaveTexts() {
    // Different lengths, so that a file cut short or mixed from two writes cannot pass.
    std::vector<std::string> texts;
    for (std::size_t size : {12u, 300u, 4096u, 40000u, 150000u, 9u, 70000u, 1000u}) {
        std::string t = "{\"write\":" + std::to_string(texts.size()) + ",\"pad\":\"";
        while (t.size() + 2 < size) t.push_back(static_cast<char>('a' + (t.size() * 7 + texts.size()) % 26));
        texts.push_back(t + "\"}");
    }
    return texts;
}

[[noreturn]] void WriteForever(const std::filesystem::path& path, const std::vector<std::string>& texts,
                               const Jova::JVBytes& key, int readyFd, unsigned first) {
    try {
        for (unsigned i = first;; ++i) {
            Jova::JVSaveData::WriteFile(path, texts[i % texts.size()], key);
            if (readyFd >= 0) {
                const char one = 1;
                if (::write(readyFd, &one, 1) != 1) ::_exit(3);
                ::close(readyFd);
                readyFd = -1;
            }
        }
    } catch (...) {
        ::_exit(2);
    }
}

bool WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) == 1;
}

}  // namespace

TEST(JVSaveDataKill, EveryFileLeftByAKillIsOneOfTheTextsWritten) {
    lockwyn_test::TempFolder folder("kill");
    const auto path = folder / "UserData.jova";
    const auto texts = SaveTexts();
    const std::set<std::string> written(texts.begin(), texts.end());
    const Jova::JVBytes key = {'c', 'o', 'm', '.', 'l', 'w'};

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int killedMidWrite = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            WriteForever(path, texts, key, ready[1], static_cast<unsigned>(kill));
        }
        ::close(ready[1]);
        // Kill only after one full write, so the file must exist afterwards.
        const bool started = WaitReadable(ready[0], 20000);
        ::close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "writer did not finish its first save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;

        if (std::filesystem::exists(Jova::TemporaryPathFor(path))) ++killedMidWrite;
        const auto text = Jova::JVSaveData::ReadFile(path, key);
        ASSERT_TRUE(text.has_value()) << "kill " << kill << ": the save does not decipher";
        ASSERT_TRUE(written.count(*text)) << "kill " << kill << ": the save holds " << text->size()
                                          << " bytes that were never written";
        // The last good copy is replaced the same way and must be whole too.
        const auto lastGood = Jova::JVSaveData::LastGoodPathFor(path);
        if (std::filesystem::exists(lastGood)) {
            const auto old = Jova::JVSaveData::ReadFile(lastGood, key);
            ASSERT_TRUE(old && written.count(*old)) << "kill " << kill << ": the last good copy is torn";
        }
    }
    // The test only means something if kills landed inside writes.
    EXPECT_GT(killedMidWrite, 0);
    RecordProperty("killedMidWrite", killedMidWrite);
}
