/*
 * Carries three adverts from request to screen and back into the game's flow. A request builds the
 * advert, attaches its handlers and only then starts the load; an event that matters goes through
 * a weak Self into a step queued for the game thread. A step that tells the hub writes GlobalState
 * first, so the hub reacts to the new state. Closing and failing to show an interstitial meet in
 * one routine that acts once per show and is re-armed by ShowInterstitial. GlobalState::adsEnabled
 * gates requesting and showing the banner and the interstitial, but not the rewarded advert.
 */
#include "services/AdMobManager.h"

#include <cstdint>

#include "core/GlobalState.h"
#include "platform/ads/AdvertSdk.h"
#include "platform/engine/Time.h"

namespace tonepath {

namespace {

using Step = void (AdMobManager::*)();

// Runs `step` on the game thread in a later frame, unless the object has gone by then.
void Post(const AdMobManager::Self& self, Step step) {
  // The weak reference travels in the lambda and is resolved when the step runs, on the thread
  // that destroys the manager. A test made before queueing would say nothing about a later frame.
  platform::AdvertSdk::ExecuteInUpdate([self, step] {
    if (AdMobManager* manager = self.get()) (manager->*step)();
  });
}

// The game clock in whole seconds, the fraction dropped.
std::int32_t Now() { return static_cast<std::int32_t>(platform::Time::time()); }

void AllowInterstitialRequest() { GlobalState::interstitialRequestAllowed = true; }
void AllowRewardedRequest() { GlobalState::rewardedRequestAllowed = true; }

// A step that only writes a static: dropped with its object all the same, like every other step.
void PostStatic(const AdMobManager::Self& self, void (*write)()) {
  platform::AdvertSdk::ExecuteInUpdate([self, write] {
    if (self.get() != nullptr) write();
  });
}

}  // namespace

// The handlers are static and take a Self because they can run while the game thread is destroying
// the manager: they pass the weak reference on and touch no member.
void AdMobManager::OnBannerLoaded(const Self& self) { Post(self, &AdMobManager::BannerLoadedMainThread); }
void AdMobManager::OnInterstitialFailedToShow(const Self& self) {
  Post(self, &AdMobManager::InterstitialFailedToShowMainThread);
}
void AdMobManager::OnInterstitialClosed(const Self& self) { Post(self, &AdMobManager::InterstitialClosedMainThread); }
void AdMobManager::OnRewardedAdLoaded(const Self& self) { Post(self, &AdMobManager::RewardedAdLoadedMainThread); }
void AdMobManager::OnRewardedAdFailedToLoad(const Self& self) {
  Post(self, &AdMobManager::RewardedAdFailedToLoadMainThread);
}
void AdMobManager::OnRewardedAdFailedToShow(const Self& self) {
  Post(self, &AdMobManager::RewardedAdFailedToShowMainThread);
}
void AdMobManager::OnRewardedAdClosed(const Self& self) { Post(self, &AdMobManager::RewardedAdClosedMainThread); }
void AdMobManager::OnUserEarnedReward(const Self& self) { Post(self, &AdMobManager::UserEarnedRewardMainThread); }

// The unit ids read here go into each advert built later, so a request belongs after Awake.
void AdMobManager::Awake() { settings_ = platform::AdvertSettings::FromSettings(); }

void AdMobManager::OnDestroy() {
  // The cut comes first: a handler still running while the adverts are torn down can post one more
  // step, and that step must find the manager gone.
  lifeline_.Cut();
  DestroyAdverts();
}

void AdMobManager::DestroyAdverts() {
  // Dropping an advert ends it, once a handler running on the SDK's thread has finished.
  bannerView.reset();
  interstitialAd.reset();
  rewardedAd.reset();
}

// ---- Banner ----

void AdMobManager::RequestBannerAd() {
  if (!GlobalState::adsEnabled) return;
  // Ends the old banner before its replacement is built; the assignment below frees the old object
  // only after the new one has been constructed.
  if (bannerView) bannerView->Destroy();
  bannerView = std::make_unique<platform::BannerAdvert>(
      settings_.bannerUnitId, platform::BannerSize::CurrentOrientationAnchoredAdaptive(platform::BannerSize::fullWidth),
      platform::BannerPosition::bottom);
  const Self me = self();
  // Handlers go on before Load, so that no result of it can arrive unheard. The other two adverts
  // keep the same order.
  bannerView->onLoaded().Add([me] { OnBannerLoaded(me); });
  bannerView->onFailedToLoad().Add([](const platform::AdvertError&) {});
  bannerView->onOpening().Add([] {});
  bannerView->onClosed().Add([] {});
  bannerView->onPaid().Add([](const platform::AdvertValue&) {});
  // A loaded banner shows itself.
  bannerView->Load({});
}

void AdMobManager::ShowBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Show();
}

void AdMobManager::HideBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Hide();
}

// Ends the banner but keeps the pointer, so the next RequestBannerAd passes through its own
// Destroy before building anew. With adsEnabled false this does nothing, like HideBanner.
void AdMobManager::DestroyBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Destroy();
}

// The step is not tied to the banner that reported: it measures whichever one is held by now, and
// with none the size fields keep their old values.
void AdMobManager::BannerLoadedMainThread() {
  if (!bannerView) return;
  bannerHeightPixels = bannerView->GetHeightInPixels();
  bannerWidthPixels = bannerView->GetWidthInPixels();
}

// ---- Interstitial ----

void AdMobManager::RequestInterstitial() {
  if (!GlobalState::adsEnabled) return;
  if (interstitialAd) {
    // A loaded interstitial is kept, so asking again is harmless. One that does not report itself
    // loaded is ended and replaced.
    if (interstitialAd->IsLoaded()) return;
    interstitialAd->Destroy();
  }
  interstitialAd = std::make_unique<platform::InterstitialAdvert>(settings_.interstitialUnitId);
  const Self me = self();
  // Loading, failing to load and opening all have the same effect: another request is allowed. The
  // write is posted, so the flag does not change on the SDK's thread.
  interstitialAd->onLoaded().Add([me] { PostStatic(me, &AllowInterstitialRequest); });
  interstitialAd->onFailedToLoad().Add([me](const platform::AdvertError&) { PostStatic(me, &AllowInterstitialRequest); });
  interstitialAd->onOpening().Add([me] { PostStatic(me, &AllowInterstitialRequest); });
  interstitialAd->onFailedToShow().Add([me](const platform::AdvertError&) { OnInterstitialFailedToShow(me); });
  interstitialAd->onClosed().Add([me] { OnInterstitialClosed(me); });
  interstitialAd->onPaid().Add([](const platform::AdvertValue&) {});
  interstitialAd->Load({});
}

bool AdMobManager::InterstitialAdIsReadyToView() { return interstitialAd && interstitialAd->IsLoaded(); }

void AdMobManager::ShowInterstitial() {
  if (GlobalState::adsEnabled && InterstitialAdIsReadyToView()) {
    // Re-arms InterstitialCloseSteps for this show. Left true from the previous one, it would make
    // the close step return early and the hub would not hear of it.
    GlobalState::interstitialCloseHandled = false;
    // Time and level count are reset at the show, not at the close, so a show that then fails
    // still counts as the latest advert.
    GlobalState::lastAdTime = Now();
    GlobalState::levelsSinceLastAd = 0;
    interstitialAd->Show();
    return;
  }
  // Nothing to show: the flow the advert would have interrupted goes on at once. The hub's close
  // reaction is exactly that continuation, by afterInterstitial (and nothing for ExitGame).
  if (AdvertHub* hub = guiManager.get()) hub->InterstitialAdClosed();
}

void AdMobManager::DestroyInterstitial() {
  if (GlobalState::adsEnabled && interstitialAd) interstitialAd->Destroy();
}

void AdMobManager::InterstitialClosedMainThread() { InterstitialCloseSteps(); }
void AdMobManager::InterstitialFailedToShowMainThread() { InterstitialCloseSteps(); }

// The shared ending of closed and failed to show: the hub continues the game's flow either way,
// even if adsEnabled was switched off in the meantime.
void AdMobManager::InterstitialCloseSteps() {
  // A second event for the same show changes nothing.
  if (GlobalState::interstitialCloseHandled) return;
  GlobalState::interstitialCloseHandled = true;
  GlobalState::interstitialRequestAllowed = true;
  // The spent advert goes before the hub is told: if the hub's reaction requested a new
  // interstitial, a Destroy after it would end the new one.
  if (GlobalState::adsEnabled && interstitialAd) interstitialAd->Destroy();
  if (AdvertHub* hub = guiManager.get()) hub->InterstitialAdClosed();
  if (GlobalState::adsEnabled && bannerView) bannerView->Show();
}

// ---- Rewarded ----

void AdMobManager::RequestAndLoadRewardedAd() {
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = std::make_unique<platform::RewardedAdvert>(settings_.rewardedUnitId);
  const Self me = self();
  rewardedAd->onLoaded().Add([me] { OnRewardedAdLoaded(me); });
  rewardedAd->onFailedToLoad().Add([me](const platform::AdvertError&) { OnRewardedAdFailedToLoad(me); });
  rewardedAd->onOpening().Add([me] { PostStatic(me, &AllowRewardedRequest); });
  rewardedAd->onFailedToShow().Add([me](const platform::AdvertError&) { OnRewardedAdFailedToShow(me); });
  rewardedAd->onClosed().Add([me] { OnRewardedAdClosed(me); });
  rewardedAd->onRewardEarned().Add([me](const platform::AdvertReward&) { OnUserEarnedReward(me); });
  rewardedAd->Load({});
}

bool AdMobManager::RewardedAdIsReadyToView() { return rewardedAd && rewardedAd->IsLoaded(); }

void AdMobManager::ShowRewardedAd() {
  if (rewardedAd) rewardedAd->Show();
}

void AdMobManager::RewardedAdLoadedMainThread() {
  GlobalState::rewardedRequestAllowed = true;
  if (AdvertHub* hub = guiManager.get()) hub->RewardedAdLoaded();
}

// A failure allows a new request but leaves lastAdTime and levelsSinceLastAd alone, so it does not
// count as an advert seen. The failed show below does the same.
void AdMobManager::RewardedAdFailedToLoadMainThread() {
  GlobalState::rewardedRequestAllowed = true;
  if (AdvertHub* hub = guiManager.get()) hub->RewardedAdFailedToLoad();
}

void AdMobManager::RewardedAdFailedToShowMainThread() {
  GlobalState::rewardedRequestAllowed = true;
  if (AdvertHub* hub = guiManager.get()) hub->RewardedAdFailedToShow();
}

void AdMobManager::RewardedAdClosedMainThread() {
  GlobalState::rewardedRequestAllowed = true;
  // A closed rewarded advert counts as the latest advert: closing at 95.7 on the game clock stores
  // 95 and restarts the level count at 0.
  GlobalState::lastAdTime = Now();
  GlobalState::levelsSinceLastAd = 0;
  if (AdvertHub* hub = guiManager.get()) hub->RewardedAdClosed();
}

void AdMobManager::UserEarnedRewardMainThread() {
  GlobalState::rewardedRequestAllowed = true;
  GlobalState::lastAdTime = Now();
  GlobalState::levelsSinceLastAd = 0;
  // Set before the hub is called, so its reaction can already read it. The close step leaves this
  // flag alone, so the order of the two events does not matter to it.
  GlobalState::rewardEarned = true;
  if (AdvertHub* hub = guiManager.get()) hub->RewardedAdRewarded();
}

}  // namespace tonepath
