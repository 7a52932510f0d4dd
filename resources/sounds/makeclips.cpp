// Writes the built-in listening clips: 44100 Hz, 16-bit, mono PCM WAV files with the plain
// 44-byte header. Every random sequence is seeded, so the clips come out the same each run.
//
//   makeclips noise  OUTDIR            white, pink, rain and tapping clips
//   makeclips wrap   RAW.s16 OUT.wav   wraps raw 16-bit mono samples (the speech clip)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

void PutLe(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& s) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    PutLe(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2); // PCM
    PutLe(f, 1, 2); // mono
    PutLe(f, kRate, 4);
    PutLe(f, kRate * 2, 4);
    PutLe(f, 2, 2);
    PutLe(f, 16, 2);
    f.write("data", 4);
    PutLe(f, dataBytes, 4);
    for (std::int16_t v : s) PutLe(f, static_cast<std::uint16_t>(v), 2);
    return static_cast<bool>(f);
}

// Scales to the given RMS in dB re full scale, with the peaks limited to `peak`.
std::vector<std::int16_t> ToPcm(const std::vector<double>& x, double rmsDbfs, double peak) {
    double sum = 0, maxAbs = 0;
    for (double v : x) {
        sum += v * v;
        maxAbs = std::max(maxAbs, std::fabs(v));
    }
    const double rms = std::sqrt(sum / static_cast<double>(x.size()));
    double scale = std::pow(10.0, rmsDbfs / 20.0) * 32767.0 / rms;
    scale = std::min(scale, peak * 32767.0 / maxAbs);
    std::vector<std::int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::nearbyint(x[i] * scale));
    return out;
}

// Fades the first and last few milliseconds so that a repeating clip does not click.
void Fade(std::vector<double>& x, int samples) {
    const int n = static_cast<int>(x.size());
    for (int i = 0; i < samples && i < n; ++i) {
        const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * i / samples);
        x[static_cast<size_t>(i)] *= g;
        x[static_cast<size_t>(n - 1 - i)] *= g;
    }
}

std::vector<double> WhiteNoise(double seconds, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> nd(0.0, 1.0);
    std::vector<double> x(static_cast<size_t>(seconds * kRate));
    for (double& v : x) v = nd(gen);
    return x;
}

// White noise through a sum of first-order low-pass sections whose poles are spread over
// the audio range: within 0.5 dB of -3 dB per octave from 10 Hz to 20 kHz.
std::vector<double> PinkNoise(double seconds, unsigned seed) {
    std::vector<double> w = WhiteNoise(seconds + 2.0, seed);
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    std::vector<double> y(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const double v = w[i];
        b0 = 0.99886 * b0 + v * 0.0555179;
        b1 = 0.99332 * b1 + v * 0.0750759;
        b2 = 0.96900 * b2 + v * 0.1538520;
        b3 = 0.86650 * b3 + v * 0.3104856;
        b4 = 0.55000 * b4 + v * 0.5329522;
        b5 = -0.7616 * b5 - v * 0.0168980;
        y[i] = b0 + b1 + b2 + b3 + b4 + b5 + b6 + v * 0.5362;
        b6 = v * 0.115926;
    }
    // Drop the settling time of the slowest section.
    return std::vector<double>(y.end() - static_cast<long>(seconds * kRate), y.end());
}

// One impact: a short broadband click plus a few damped modes of the struck surface.
void AddImpact(std::vector<double>& x, size_t at, double amplitude, double clickTau,
               const std::vector<double>& modes, double modeTau, std::mt19937& gen) {
    std::normal_distribution<double> nd(0.0, 1.0);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    std::vector<double> phases;
    for (size_t m = 0; m < modes.size(); ++m) phases.push_back(phase(gen));
    const auto len = static_cast<size_t>(8.0 * std::max(clickTau, modeTau) * kRate);
    for (size_t i = 0; i < len && at + i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = nd(gen) * std::exp(-t / clickTau);
        double modal = 0;
        for (size_t m = 0; m < modes.size(); ++m)
            modal +=
                std::sin(2.0 * std::numbers::pi * modes[m] * t + phases[m]) / std::sqrt(1.0 + m);
        v += 0.6 * modal * std::exp(-t / modeTau);
        x[at + i] += amplitude * v;
    }
}

// A standard tapping machine: five hammers striking in turn, ten impacts a second.
std::vector<double> TappingMachine(double seconds, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> x(static_cast<size_t>(seconds * kRate), 0.0);
    // Each hammer hits the floor at a slightly different spot: its own modes and weight.
    std::vector<std::vector<double>> hammerModes(5);
    std::vector<double> hammerGain(5);
    for (int h = 0; h < 5; ++h) {
        for (double f = 60.0; f < 3000.0; f *= 1.45 + 0.3 * u(gen)) hammerModes[h].push_back(f);
        hammerGain[h] = 0.85 + 0.3 * u(gen);
    }
    const int period = kRate / 10;
    for (int k = 0; static_cast<size_t>(k) * period < x.size(); ++k) {
        const int h = k % 5;
        const auto at = static_cast<size_t>(k) * period + static_cast<size_t>(u(gen) * 40.0);
        AddImpact(x, at, hammerGain[h], 0.0015, hammerModes[h], 0.018, gen);
    }
    Fade(x, 220);
    return x;
}

// Rain on a roof: drops arriving at random times with random size and ring.
std::vector<double> Rain(double seconds, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::exponential_distribution<double> gap(400.0); // drops per second
    std::vector<double> x(static_cast<size_t>(seconds * kRate), 0.0);
    for (double t = gap(gen); t < seconds; t += gap(gen)) {
        const double size = std::pow(u(gen), 3.0);
        const std::vector<double> ring{800.0 + 4000.0 * u(gen), 300.0 + 900.0 * u(gen)};
        AddImpact(x, static_cast<size_t>(t * kRate), 0.1 + size, 0.0004 + 0.0008 * u(gen), ring,
                  0.003 + 0.004 * u(gen), gen);
    }
    Fade(x, 2205);
    return x;
}

int Noise(const std::string& dir) {
    std::vector<double> white = WhiteNoise(6.0, 20261);
    std::vector<double> pink = PinkNoise(6.0, 20262);
    Fade(white, 220);
    Fade(pink, 220);
    bool ok = WriteWav(dir + "/WHITE_NOISE.wav", ToPcm(white, -18.0, 0.95));
    ok = WriteWav(dir + "/PINK_NOISE.wav", ToPcm(pink, -18.0, 0.95)) && ok;
    ok = WriteWav(dir + "/RAIN_NOISE.wav", ToPcm(Rain(6.0, 20263), -20.0, 0.95)) && ok;
    ok = WriteWav(dir + "/TAPPING_NOISE.wav", ToPcm(TappingMachine(4.0, 20264), -18.0, 0.95)) && ok;
    return ok ? 0 : 1;
}

int Wrap(const std::string& rawPath, const std::string& outPath) {
    std::ifstream f(rawPath, std::ios::binary);
    if (!f) return 1;
    std::vector<std::int16_t> s;
    unsigned char b[2];
    while (f.read(reinterpret_cast<char*>(b), 2))
        s.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8))));
    return WriteWav(outPath, s) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "noise" && argc == 3) return Noise(argv[2]);
    if (cmd == "wrap" && argc == 4) return Wrap(argv[2], argv[3]);
    std::cerr << "usage: makeclips noise OUTDIR | makeclips wrap RAW.s16 OUT.wav\n";
    return 2;
}
