/*
 * Turns one drawn frame of a camera into a PNG file in two stages. TakeScreenshot points the
 * camera at a temporary texture of the asked size and arms screenshotPending; OnPostRender then
 * reads the pixels, encodes them, writes the file and hands the texture back. The static entry
 * points reach the handler through instance, which Awake sets and OnDestroy clears.
 */
#include "services/ScreenshotHandler.h"

#include <cstdio>

#include "core/GameData.h"
#include "platform/capture/File.h"
#include "platform/capture/Texture2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Time.h"
#include "platform/store/DataFolder.h"

namespace tonepath {

std::string ScreenshotHandler::SnapshotFileName(std::int32_t cLevel, double fixedSeconds) {
  // Widened before adding 1, so the largest 32-bit level index cannot overflow.
  const std::string number = std::to_string(static_cast<std::int64_t>(cLevel) + 1);
  // Index 8 at 42.9 s gives level00942.png, index 9 gives level010.png and index 99 gives
  // level100.png. Only this first range carries the clock, so later levels reuse one name each.
  if (cLevel < 9) return "level00" + number + std::to_string(static_cast<std::int64_t>(fixedSeconds)) + ".png";
  if (cLevel < 99) return "level0" + number + ".png";
  return "level" + number + ".png";
}

void ScreenshotHandler::TakeScreenshot_Static(int width, int height) {
  if (instance != nullptr) instance->TakeScreenshot(width, height);
}

void ScreenshotHandler::EnableSnapCam() {
  if (instance != nullptr) instance->ActivateSnapCamera();
}

void ScreenshotHandler::Awake() {
  instance = this;
  // May be null when the object has no camera; the methods that use it test for that.
  snapCamera = gameObject().GetComponent<platform::Camera>();
}

void ScreenshotHandler::OnDestroy() {
  // The camera goes with its scene; a later request must not reach it.
  if (instance == this) instance = nullptr;
}

void ScreenshotHandler::ActivateSnapCamera() {
  if (snapCamera != nullptr && !snapCamera->gameObject().activeSelf()) snapCamera->gameObject().SetActive(true);
}

void ScreenshotHandler::TakeScreenshot(int width, int height) {
  if (snapCamera == nullptr) return;
  snapCamera->targetTexture = platform::RenderTexture::GetTemporary(width, height, 16);
  screenshotPending = true;
}

void ScreenshotHandler::OnPostRender() {
  if (!screenshotPending) return;
  // Disarmed before anything can fail, so a failed capture is not tried again on each following
  // frame.
  screenshotPending = false;
  if (snapCamera == nullptr || snapCamera->targetTexture == nullptr) return;
  const int width = snapCamera->targetTexture->width();
  const int height = snapCamera->targetTexture->height();
  platform::Texture2D shot(width, height, platform::TextureFormat::ARGB32, false);
  shot.ReadPixels({0, 0, width, height}, 0, 0);
  const std::vector<std::uint8_t> png = shot.EncodeToPNG();
  const std::filesystem::path folder = platform::DataFolder::Path();
  const std::string name = SnapshotFileName(GameData::Instance().cLevel, platform::Time::fixedTime());
  // With no data folder the picture is dropped: the name alone would land in the file system's root.
  if (folder.empty()) {
    std::fprintf(stderr, "tonepath: no data folder; screenshot %s not written\n", name.c_str());
  } else if (png.empty()) {
    std::fprintf(stderr, "tonepath: screenshot %s could not be encoded\n", name.c_str());
  } else {
    platform::File::WriteAllBytes(folder / name, png);  // says on stderr why when it cannot
  }
  // Reached whether the file was written or not, so a missing folder or a failed encoding still
  // returns the texture.
  platform::RenderTexture::ReleaseTemporary(snapCamera->targetTexture);
}

}  // namespace tonepath
