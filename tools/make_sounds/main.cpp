// make_sounds: writes the game's sound effects and music loops as small OGG Vorbis files
// (mono, 22 050 Hz), or checks the shipped ones.
//   make_sounds OUT_DIR           generate every clip into OUT_DIR
//   make_sounds --check DIR       decode every clip in DIR and check it is sound, not silence
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "Effects.h"

namespace {

constexpr float kQuality = 0.1f;  // Vorbis quality (-0.1 to 1): small files, clean enough

// Only the bare file name is hashed by the caller, so the output folder does not change the
// serial. The unsigned product wraps modulo 2^32 by design, and an empty name gives the starting
// value.
std::uint32_t Serial(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: the same stream serial for the same file
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Moves finished pages from the Ogg stream to the file. With flush set, a partly filled page is
// forced out too; without it, libogg hands over a page only once it has gathered enough data. The
// result is the state of the output stream, so an earlier write error shows here as well.
bool WritePages(std::ofstream& out, ogg_stream_state& os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        if (ogg_page_eos(&page)) break;
    }
    return static_cast<bool>(out);
}

// Encodes one mono clip whose elements must be floats, since they are copied bytewise into the
// encoder. Setup runs info, dsp state, block, and the clear calls at the end go in the opposite
// order because each builds on the one before.
bool WriteOgg(const std::filesystem::path& file, const sounds::Buffer& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sounds::kRate, kQuality) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "make_sounds");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(Serial(file.filename().string())));

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Vorbis wants audio to begin on a fresh page, so the three header packets are flushed before
    // any sound is encoded.
    bool ok = WritePages(out, os, true);

    constexpr int kChunk = 1024;
    std::size_t at = 0;
    bool eos = false;
    while (!eos && ok) {
        // A clip of 2500 samples is fed as 1024, 1024 and 452, and then n is 0. As at never passes
        // size(), the unsigned subtraction cannot wrap.
        const int n = static_cast<int>(std::min<std::size_t>(kChunk, samples.size() - at));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            std::memcpy(buffer[0], samples.data() + at, sizeof(float) * static_cast<std::size_t>(n));
            vorbis_analysis_wrote(&vd, n);
            at += static_cast<std::size_t>(n);
        } else {
            // Writing zero samples tells the encoder that the input has ended. Without it no
            // packet would carry e_o_s and the outer loop would not finish.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One chunk may yield no block or several, because the encoder holds samples back until it
        // has enough for its overlapping windows.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here: with the bitrate engine in use, packets come out of
            // vorbis_bitrate_flushpacket.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                // WritePages stands left of && so that it still runs after a failure, while ok
                // stays false once it has been false.
                ok = WritePages(out, os, false) && ok;
                if (packet.e_o_s) eos = true;
            }
        }
    }
    ok = WritePages(out, os, true) && ok;
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return ok;
}

// Appends to samples without clearing it, so callers pass an empty vector. Rate and channels are
// set once the file opens, even if decoding fails later.
bool Decode(const std::filesystem::path& file, std::vector<float>& samples, long& rate, int& channels) {
    OggVorbis_File vf;
    // On failure ov_fopen closes the file itself, so ov_clear is needed only on the later exits.
    if (ov_fopen(file.c_str(), &vf) != 0) return false;
    const vorbis_info* vi = ov_info(&vf, -1);
    rate = vi->rate;
    channels = vi->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // A negative count is a decoding error or a gap in the data, zero is the end of the file,
        // and a positive count is samples per channel, which may be fewer than asked for.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        // Only the first channel is kept; Check rejects files with another channel count through
        // channels.
        for (long i = 0; i < n; ++i) samples.push_back(pcm[0][i]);
    }
    ov_clear(&vf);
    return true;
}

// A clip that cannot be written is counted and skipped, so one run reports them all and still
// exits with 1.
int Generate(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    int failures = 0;
    std::uintmax_t total = 0;
    for (const auto& clip : sounds::AllClips()) {
        const auto file = dir / clip.file;
        if (!WriteOgg(file, clip.make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
            ++failures;
            continue;
        }
        // WriteOgg has returned, so its stream is closed and the size on disk is final.
        total += std::filesystem::file_size(file);
    }
    std::printf("make_sounds: %zu clips, %ju bytes in %s\n", sounds::AllClips().size(), total, dir.c_str());
    return failures ? 1 : 0;
}

// Every clip decodes as mono 22 050 Hz; has a sane length; is loud enough to hear and never
// clips; a sound effect starts and ends at rest; a music loop joins itself without a jump.
int Check(const std::filesystem::path& dir) {
    int failures = 0;
    // Counts problems rather than clips: one clip can fail several checks and add to failures each
    // time.
    auto fail = [&](const std::string& file, const std::string& why) {
        std::fprintf(stderr, "sounds: %s: %s\n", file.c_str(), why.c_str());
        ++failures;
    };
    for (const auto& clip : sounds::AllClips()) {
        std::vector<float> s;
        long rate = 0;
        int channels = 0;
        if (!Decode(dir / clip.file, s, rate, channels)) {
            fail(clip.file, "missing or not an OGG Vorbis file");
            continue;
        }
        // The remaining checks still run after a wrong format, so that a single run shows
        // everything.
        if (rate != sounds::kRate || channels != 1) fail(clip.file, "not mono at 22050 Hz");
        // The divisor falls back to 1 to avoid dividing by zero. At 22050 Hz, 44100 samples make 2
        // s, which suits an effect but is too short for music.
        const double seconds = static_cast<double>(s.size()) / static_cast<double>(rate ? rate : 1);
        const double minSeconds = clip.music ? 8.0 : 0.04;
        const double maxSeconds = clip.music ? 40.0 : 2.5;
        if (seconds < minSeconds || seconds > maxSeconds) fail(clip.file, "lasts " + std::to_string(seconds) + " s");
        double sum = 0, peak = 0, maxStep = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            sum += static_cast<double>(s[i]) * s[i];
            peak = std::fmax(peak, std::fabs(s[i]));
            // The largest step between neighbouring samples is the yardstick for the loop seam
            // below; the first sample has no neighbour before it.
            if (i) maxStep = std::fmax(maxStep, std::fabs(s[i] - s[i - 1]));
        }
        const double rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
        // Both limits must be met: a single loud click can reach the peak yet fail on rms.
        if (rms < 0.02 || peak < 0.25) fail(clip.file, "too quiet (rms " + std::to_string(rms) + ", peak " + std::to_string(peak) + ")");
        if (peak > 0.999) fail(clip.file, "clips (peak " + std::to_string(peak) + ")");
        // An empty clip has already been reported by the length and loudness checks, and front()
        // and back() need at least one sample.
        if (s.empty()) continue;
        if (clip.music) {
            // The jump from the last sample to the first is no bigger than the music makes itself.
            const double seam = std::fabs(s.back() - s.front());
            // The limit is half the largest step inside the clip: with a maxStep of 0.2, a seam of
            // 0.1 passes and 0.12 fails.
            if (seam > 0.5 * maxStep) fail(clip.file, "the loop jumps by " + std::to_string(seam) + " where it joins");
        } else if (std::fabs(s.front()) > 0.02 || std::fabs(s.back()) > 0.02) {
            fail(clip.file, "does not start and end at rest (" + std::to_string(s.front()) + ", " + std::to_string(s.back()) + ")");
        }
        std::printf("%-28s %6.2f s  rms %.3f  peak %.3f\n", clip.file.c_str(), seconds, rms, peak);
    }
    if (failures) std::fprintf(stderr, "sounds: %d problem(s)\n", failures);
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    // A leading dash is refused as a folder name, so a mistyped option or --check without its
    // folder prints the usage and returns 2, apart from the 1 that stands for failed clips.
    if (argc == 2 && argv[1][0] != '-') return Generate(argv[1]);
    std::fprintf(stderr, "usage: make_sounds OUT_DIR | make_sounds --check DIR\n");
    return 2;
}
