// The desktop's pure parts: the PNG encoder, the placeholder tones, the game clock and the choice of renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/desktop_services.h"
#include "app/desktop/game_clock.h"
#include "app/desktop/png_writer.h"
#include "app/desktop/tone_mixer.h"
#include "app/desktop/window_renderer.h"

namespace {

// Reads four bytes with the highest first, as PNG stores its numbers and zlib its checksum. The
// bytes are widened to unsigned before the shift, as a value of 128 or more moved up by 24 would
// not fit an int. The caller makes sure that four bytes follow.
std::uint32_t be32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Inflates a zlib stream made only of stored blocks, checking each block's length complement.
std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& z) {
    std::vector<std::uint8_t> out;
    // The first two bytes are the zlib header, so the first block starts at 2.
    size_t p = 2;
    for (bool last = false; !last;) {
        // Bit 0 of a block's first byte marks the last block, and bits 1 and 2 give its kind, zero
        // for stored.
        last = z.at(p) & 1;
        EXPECT_EQ(z.at(p) & 6, 0) << "not a stored block";
        // Lengths inside the stream have the low byte first, the other way round from the numbers
        // that be32 reads.
        size_t len = z.at(p + 1) | (z.at(p + 2) << 8);
        size_t nlen = z.at(p + 3) | (z.at(p + 4) << 8);
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        out.insert(out.end(), z.begin() + static_cast<long>(p + 5), z.begin() + static_cast<long>(p + 5 + len));
        // A block is five bytes of head and then its data. After the last one p stands on the
        // checksum.
        p += 5 + len;
    }
    std::uint32_t a = 1, b = 0;
    // Adler-32 keeps two sums: a starts at 1 and adds each byte, b adds each new a. A single byte
    // of 1 gives a = 2 and b = 2, so the checksum is 0x00020002.
    for (std::uint8_t c : out) a = (a + c) % 65521, b = (b + a) % 65521;
    EXPECT_EQ(be32(z, p), (b << 16) | a) << "adler-32";
    return out;
}

TEST(DesktopPng, RowsSurviveTheEncodingAcrossSeveralBlocks) {
    const int w = 130, h = 200;  // 104 kB of pixels: two stored blocks; the pitch has padding
    // A row takes 528 bytes in memory but only 520 of them are pixels. The padding is filled with
    // the pattern too, so an encoder that ignored the pitch would give wrong rows.
    const int pitch = w * 4 + 8;
    std::vector<std::uint8_t> px(static_cast<size_t>(pitch) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7 + i / 13);

    std::vector<std::uint8_t> png = app::encodePng(w, h, px.data(), pitch);
    const std::vector<std::uint8_t> sig{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_TRUE(std::equal(sig.begin(), sig.end(), png.begin()));
    // After the 8 bytes of signature comes the header chunk: its length at 8, its type at 12, then
    // the width at 16 and the height at 20.
    EXPECT_EQ(be32(png, 8), 13u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(be32(png, 16), static_cast<std::uint32_t>(w));
    EXPECT_EQ(be32(png, 20), static_cast<std::uint32_t>(h));
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // RGBA
    // The closing chunk is fixed bytes, its CRC included.
    const std::vector<std::uint8_t> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    ASSERT_TRUE(std::equal(iend.begin(), iend.end(), png.end() - 12));

    // The signature, the 12 bytes of length, type and CRC that each chunk has, and the 13 bytes of
    // header data put the next chunk at 33. Its type is at 37 and its data begins at 41.
    size_t idat = 8 + 12 + 13;
    ASSERT_EQ(std::string(png.begin() + static_cast<long>(idat + 4), png.begin() + static_cast<long>(idat + 8)), "IDAT");
    std::vector<std::uint8_t> z(png.begin() + static_cast<long>(idat + 8),
                                png.begin() + static_cast<long>(idat + 8 + be32(png, idat)));
    std::vector<std::uint8_t> raw = inflateStored(z);
    // Each row is one filter byte and 520 bytes of pixels: 200 rows of 521 make 104200 bytes, more
    // than the 65535 that one stored block can hold.
    ASSERT_EQ(raw.size(), static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        ASSERT_EQ(raw[static_cast<size_t>(y) * (w * 4 + 1)], 0) << "filter of row " << y;
        // Row 1 starts at 528 in the source and at 521 in the stream, with its pixels one byte
        // later.
        ASSERT_TRUE(std::equal(px.begin() + static_cast<long>(y) * pitch, px.begin() + static_cast<long>(y) * pitch + w * 4,
                               raw.begin() + static_cast<long>(y) * (w * 4 + 1) + 1))
            << "row " << y;
    }
}

// Samples per second for every mixer in these tests; the helpers use it to turn samples into
// seconds, so 800 samples are 0.1 s.
constexpr int kRate = 8000;

// Takes the next stretch of sound from the mixer. Each call goes on where the last one ended, so
// the order of calls in a test is its timeline.
std::vector<float> render(app::ToneMixer& m, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    m.render(out.data(), static_cast<int>(out.size()));
    return out;
}

// The loudest sample in from..to, with to left out. A limit beyond the end is cut to the size, and
// an empty range gives 0.
float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The last sample that sounds, in seconds.
double soundsUntil(const std::vector<float>& s) {
    // Counting down inside the condition lets the unsigned index reach 0 without wrapping. With
    // 8000 sounding samples the last index is 7999 and the result is 1.0 s.
    for (size_t i = s.size(); i-- > 0;)
        if (std::fabs(s[i]) > 1e-4f) return static_cast<double>(i + 1) / kRate;
    return 0;
}

TEST(DesktopTones, ASoundLastsItsDurationTimesItsLoops) {
    // "ding2" must sound for three times 0.25 s, that is 0.75 s. Zero loops still play once, so
    // "click" lasts 0.1 s.
    struct Case {
        const char* sound;
        double seconds;
        int loops;
    } cases[] = {{"pop", 0.4, 1}, {"ding2", 0.25, 3}, {"rattlewav", 1.0, 2}, {"click", 0.1, 0}};
    for (const Case& c : cases) {
        app::ToneMixer m(kRate);
        m.play(c.sound, c.seconds, c.loops);
        // Half a second more than expected is rendered, so a sound that runs on is noticed and the
        // mixer has passed the end before its voices are counted.
        std::vector<float> s = render(m, c.seconds * std::max(1, c.loops) + 0.5);
        double expected = c.seconds * std::max(1, c.loops);
        EXPECT_NEAR(soundsUntil(s), expected, 0.01) << c.sound;
        EXPECT_GT(peak(s), 0.1f) << c.sound;
        EXPECT_EQ(m.voices(), 0u) << c.sound << " still has a voice after its end";
    }
}

TEST(DesktopTones, EveryNameHasATuneOfItsOwn) {
    const char* names[] = {"pop", "ding2", "rattlewav", "unlock", "click", "pickup", "wrong", "door"};
    std::vector<std::vector<float>> heard;
    for (const char* n : names) {
        app::ToneMixer m(kRate);
        m.play(n, 0.3, 1);
        heard.push_back(render(m, 0.3));
        // A second mixer with the same name must give exactly equal samples, so a tune may depend
        // on nothing but what play() is given.
        app::ToneMixer again(kRate);
        again.play(n, 0.3, 1);
        EXPECT_EQ(render(again, 0.3), heard.back()) << n << " sounds different each time";
    }
    for (size_t i = 0; i < heard.size(); ++i)
        for (size_t j = i + 1; j < heard.size(); ++j) EXPECT_NE(heard[i], heard[j]) << names[i] << " = " << names[j];
}

TEST(DesktopTones, PlaysOverlapAndTheGlobalVolumeGovernsThem) {
    app::ToneMixer one(kRate), two(kRate);
    one.play("pop", 0.5, 1);
    two.play("pop", 0.5, 1);
    two.play("pop", 0.5, 1);
    std::vector<float> a = render(one, 0.2), b = render(two, 0.2);
    // Two plays of one sound add up to twice the samples, so the mixer neither restarts the first
    // nor limits the sum at this loudness.
    for (size_t i = 0; i < a.size(); i += 97) ASSERT_NEAR(b[i], 2 * a[i], 1e-5) << "sample " << i;

    // Muting a sounding channel silences it but it runs on to its end; unmuting brings it back.
    two.setVolume(0);
    EXPECT_EQ(peak(render(two, 0.1)), 0.0f);
    EXPECT_EQ(two.voices(), 2u);
    two.setVolume(1);
    // By now 0.4 s of the 0.5 s have been rendered, so the sound is still in its last tenth. The
    // silence after stopAll() falls within its length and is not just its natural end.
    EXPECT_GT(peak(render(two, 0.1)), 0.1f);
    two.stopAll();
    EXPECT_EQ(peak(render(two, 0.1)), 0.0f);
    EXPECT_EQ(two.voices(), 0u);
}

TEST(DesktopTones, AMusicTrackIsAQuietPatternForItsWholeLength) {
    app::ToneMixer tone(kRate), music(kRate);
    tone.play("Franticshort", 3.0, 1);  // a capital letter alone does not make a track
    music.play("MyLost", 24.0, 1);
    std::vector<float> t = render(tone, 3.0), s = render(music, 25.0);
    EXPECT_GT(peak(t), 0.1f);
    EXPECT_GT(peak(s), 0.01f);
    EXPECT_LT(peak(s), peak(t) / 2) << "music is as loud as a sound";
    // The last two of the 24 seconds are looked at on their own, because the peak of the whole
    // would not show an early stop.
    EXPECT_GT(peak(s, 22 * kRate, 24 * kRate), 0.01f) << "music stopped early";
    EXPECT_NEAR(soundsUntil(s), 24.0, 0.05);
}

TEST(DesktopClock, TicksFallDueAtTheFrameRateAndAStallIsNotRaced) {
    using namespace std::chrono;
    // The test makes up its own points in time and hands them to the clock, so nothing waits and
    // the results do not depend on the machine.
    auto t0 = app::GameClock::Clock::time_point{} + seconds(100);
    app::GameClock clock(30, t0);
    // Ticks are 33.3 ms apart, the first at 0. At 0.210 those of 0.100, 0.133, 0.167 and 0.200 are
    // due, so four. At 5.0 more than 140 have passed, yet only four are given.
    struct Step {
        double at;  // seconds after the start
        int due;
    } steps[] = {{0.0, 1}, {0.010, 0}, {0.034, 1}, {0.050, 0}, {0.067, 1}, {0.210, 4}, {0.211, 0}, {0.236, 1}, {5.0, 4}};
    for (const Step& s : steps) {
        auto now = t0 + duration_cast<app::GameClock::Clock::duration>(duration<double>(s.at));
        EXPECT_EQ(clock.due(now), s.due) << "at " << s.at << " s";
        // Must come after due(), which moves the clock on. After the stall it also shows that the
        // ticks left over were dropped and not kept for later calls.
        EXPECT_GT(clock.next(), now) << "next tick not in the future at " << s.at << " s";
    }
}

TEST(DesktopRenderer, OpenGlOnTheProcessorIsPassedOver) {
    struct Case {
        const char* glRenderer;
        // Names of processor drawing may stand inside a longer text, as in the zink line. "LLVM"
        // alone is no sign of it, since a graphics card's name contains it as well, and an empty
        // name counts as hardware.
        bool onProcessor;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Google SwiftShader", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(app::softwareRasteriser(c.glRenderer), c.onProcessor) << c.glRenderer;
}

// Only web addresses reach the system's opener; anything else is refused before SDL sees it.
TEST(DesktopBrowser, RefusesWhatIsNoWebAddress) {
    app::SystemBrowser browser;
    // Besides other schemes, the list has an address with a space, a text that looks like a
    // command option and a scheme with no host after it.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://a b",
                                "--help", "https:"}) {
        // The refusal is seen only by its message, so stderr is caught around each call and taken
        // back before the next capture starts.
        testing::internal::CaptureStderr();
        browser.open(address);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos) << address;
    }
}

}  // namespace
