// Renders every synthesised clip to a 16-bit WAV file, so the sounds can be listened to and measured
// (sox FILE -n stat). Usage: audiorender OUTPUT_FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/synth/SoundBank.h"

namespace {

// Lowest byte first, as WAV requires, whatever the byte order of the machine: 44 becomes 2c 00 00
// 00.
void Put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>(v >> 8));
}

// A file that cannot be opened leaves the stream failed, the writes then do nothing, and the
// result is false.
bool WriteWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
  std::ofstream out(path, std::ios::binary);
  const auto channels = static_cast<std::uint16_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(clip.sampleCount() * 2);
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, rate);
  // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
  Put32(out, rate * channels * 2);
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (std::size_t i = 0; i < clip.sampleCount(); ++i) {
    // Clamping comes before scaling so the value fits 16 bits: 1.5 gives 32767 and -1 gives
    // -32767.
    const long v = std::lround(std::fmax(-1.0f, std::fmin(1.0f, clip.sample(i))) * 32767.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // With an error code this does not throw; a folder that cannot be made shows up as failed writes
  // below.
  std::filesystem::create_directories(folder, error);
  const auto& bank = platform::synth::SoundBank::Shared();
  int failures = 0;
  // A failed clip is reported and counted, and the rest are still written.
  const auto write = [&](const platform::AudioClip& clip) {
    if (!WriteWav(folder / (clip.name() + ".wav"), clip)) {
      std::fprintf(stderr, "cannot write %s\n", clip.name().c_str());
      ++failures;
    }
  };
  for (const std::string& name : bank.names()) write(*bank.clip(name));
  for (int colour = 1; colour <= 16; ++colour)
    for (const auto& note : bank.instrumentNotes(colour)) write(*note);
  return failures == 0 ? 0 : 1;
}
