// Paid, impression, click and opened come while the ad is up; closed and failed end it.
#include "shell/FullScreenAds.h"

#include "platform/Log.h"
#include "platform/ads/AdsService.h"

// Carries a full-screen ad from request to its last event. Load asks the current service for an ad
// and offers a loaded one to the owner through `keep`; if the owner accepts, Attach hooks logging
// and `after` to the ad's events. With no service, neither callback runs. A failed load is only
// logged, so an owner that reloads from `after` gets no retry from it.
void FullScreenAds::Load(const FullScreenAdRequest& request,
                         std::function<bool(std::shared_ptr<platform::FullScreenAd>)> keep,
                         std::function<void(bool last)> after) {
    platform::AdsService* service = platform::AdsService::Current();
    if (!service) return;
    service->Load(request.format, request.unitId,
                  [request, keep = std::move(keep), after = std::move(after)](
                      std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* error) {
                      if (error || !ad) {
                          platform::LogError(request.failedLine + (error ? error->ToString() : std::string("no ad")));
                          return;
                      }
                      // The owner may have gone while the ad was loading; false from `keep` leaves
                      // the ad without handlers.
                      if (!keep(ad)) return;
                      platform::Log(request.name + " loaded with response : " + ad->responseInfo());
                      Attach(*ad, request.name, after);
                  });
}

void FullScreenAds::Attach(platform::FullScreenAd& ad, const std::string& name, std::function<void(bool last)> after) {
    auto& events = ad.events;
    // Handlers run after Attach has returned, so they hold `name` and `after` by value; references
    // would dangle.
    auto logged = [name, after](const std::string& line, bool last) {
        return [name, after, line, last] {
            platform::Log(name + line);
            if (after) after(last);
        };
    };
    events.OnAdPaid.Add([name, after](const platform::AdValue& value) {
        platform::Log(name + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
        if (after) after(false);
    });
    events.OnAdImpressionRecorded.Add(logged(" recorded an impression.", false));
    events.OnAdClicked.Add(logged(" was clicked.", false));
    events.OnAdFullScreenContentOpened.Add(logged(" full screen content opened.", false));
    events.OnAdFullScreenContentClosed.Add(logged(" full screen content closed.", true));
    // A failure to open counts as the last event, just like a close, so owners that reload or
    // start a countdown on `last` still do so.
    events.OnAdFullScreenContentFailed.Add([name, after](const platform::AdError& error) {
        platform::LogError(name + " failed to open full screen content with error : " + error.ToString());
        if (after) after(true);
    });
}
