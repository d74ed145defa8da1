// Writes the agenda's alarm: a short two-tone chime, twice, as 16-bit mono PCM in a WAV file, which
// the build then encodes to Avviso.mp3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A struck note: the tone and two soft overtones, dying away.
void addNote(std::vector<double>& out, double at, double freq, double length) {
  const int start = int(at * kRate);
  const int n = int(length * kRate);
  if (out.size() < std::size_t(start + n)) out.resize(std::size_t(start + n), 0.0);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double attack = std::min(1.0, t / 0.005);
    const double env = attack * std::exp(-t * 5.0);
    const double v = std::sin(2 * kPi * freq * t) + 0.35 * std::sin(4 * kPi * freq * t) +
                     0.12 * std::sin(6 * kPi * freq * t);
    out[std::size_t(start + i)] += 0.45 * env * v;
  }
}

void put16(std::FILE* f, std::uint16_t v) {
  std::fputc(v & 0xFF, f);
  std::fputc(v >> 8, f);
}
void put32(std::FILE* f, std::uint32_t v) {
  put16(f, std::uint16_t(v & 0xFFFF));
  put16(f, std::uint16_t(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.wav\n", argv[0]);
    return 2;
  }
  std::vector<double> pcm;
  for (int rep = 0; rep < 2; ++rep) {
    const double base = rep * 0.9;
    addNote(pcm, base, 1318.51, 0.6);        // E6
    addNote(pcm, base + 0.3, 1046.50, 0.6);  // C6
  }
  pcm.resize(pcm.size() + kRate / 10, 0.0);  // a breath of silence at the end

  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const std::uint32_t bytes = std::uint32_t(pcm.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, bytes);
  for (double v : pcm) {
    const double c = std::max(-1.0, std::min(1.0, v));
    put16(f, std::uint16_t(std::int16_t(std::lround(c * 32000))));
  }
  return std::fclose(f) == 0 ? 0 : 1;
}
