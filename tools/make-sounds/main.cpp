// make-sounds OUTDIR: synthesises the game's sound effects as 16-bit mono WAV files, the same
// bytes on every run (no clock, no randomness but a seeded generator).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A soft bell: a sine with two quieter partials and an exponential decay.
void Bell(Samples& out, double start, double freq, double length, double gain) {
    auto from = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.005);
        double env = attack * std::exp(-t * 6.0 / length);
        double s = std::sin(2 * kPi * freq * t) + 0.35 * std::sin(2 * kPi * freq * 2 * t) +
                   0.12 * std::sin(2 * kPi * freq * 3.01 * t);
        out[from + i] += gain * env * s / 1.47;
    }
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Samples Begin() {  // a rising chime for the logo
    Samples s;
    Bell(s, 0.00, Note(3), 0.9, 0.5);    // C5
    Bell(s, 0.12, Note(10), 0.9, 0.45);  // G5
    Bell(s, 0.24, Note(15), 1.0, 0.4);   // C6
    return s;
}

Samples Happy() {  // a bright major arpeggio
    Samples s;
    int notes[] = {3, 7, 10, 15, 19};
    for (int i = 0; i < 5; ++i) Bell(s, 0.09 * i, Note(notes[i]), 0.7, 0.35);
    return s;
}

Samples Reward() {  // a coin: two quick notes
    Samples s;
    Bell(s, 0.00, Note(14), 0.25, 0.5);  // B5
    Bell(s, 0.07, Note(19), 0.45, 0.5);  // E6
    return s;
}

Samples Star() {  // a sparkle: a high note with a fast shimmer
    Samples s;
    size_t n = static_cast<size_t>(0.6 * kRate);
    s.resize(n);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = Note(27) * (1 + 0.01 * std::sin(2 * kPi * 18 * t));
        s[i] = 0.4 * std::min(1.0, t / 0.004) * std::exp(-t * 7) * std::sin(2 * kPi * f * t);
    }
    Bell(s, 0.05, Note(31), 0.4, 0.2);
    return s;
}

Samples ManyReward() {  // a quick run of coins upwards
    Samples s;
    int notes[] = {10, 14, 17, 22, 26, 29};
    for (int i = 0; i < 6; ++i) Bell(s, 0.06 * i, Note(notes[i]), 0.35, 0.35);
    return s;
}

Samples Firework() {  // a thump, a hiss and crackles from a seeded generator
    Samples s;
    size_t n = static_cast<size_t>(1.4 * kRate);
    s.resize(n);
    std::uint32_t seed = 20261230u;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    };
    double low = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        low += (noise() - low) * 0.08;  // a simple low-pass for the body of the burst
        double thump = std::sin(2 * kPi * (60 + 40 * std::exp(-t * 20)) * t) * std::exp(-t * 9);
        s[i] = 0.5 * thump + 0.9 * low * std::exp(-t * 3.5);
    }
    for (int k = 0; k < 40; ++k) {  // crackles
        double at = 0.3 + 0.025 * k + 0.01 * noise();
        auto from = static_cast<size_t>(at * kRate);
        for (size_t i = 0; i < 200 && from + i < n; ++i)
            s[from + i] +=
                0.3 * noise() * std::exp(-static_cast<double>(i) / 40) * std::exp(-at * 1.5);
    }
    return s;
}

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    double scale = peak > 0 ? 0.89 / peak : 1;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double v : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lround(v * scale * 32767)));
    auto tmp = file;
    tmp += ".tmp";
    std::ofstream out(tmp, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    out.close();
    if (!out) return false;
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds OUTDIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::function<Samples()>> sounds[] = {
        {"begin", Begin}, {"happy", Happy},           {"reward", Reward},
        {"star", Star},   {"manyreward", ManyReward}, {"firework", Firework}};
    for (auto& [id, make] : sounds)
        if (!WriteWav(dir / (std::string(id) + ".wav"), make())) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", (dir / id).c_str());
            return 1;
        }
    return 0;
}
