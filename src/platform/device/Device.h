#pragma once
// Device services: identifier, system language, location, permissions, links, quit, haptics and
// local notifications. Desktop answers plainly (permissions granted, no location unless set);
// the headless backend records what was asked.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zentharo::platform {

class Log;

struct LocalNotification {
    int id = 0;
    double delaySeconds = 0;
    double repeatSeconds = 0;  // 0: once
    std::string title, body;
    std::array<uint8_t, 4> colour{255, 255, 255, 255};  // red, green, blue, alpha
    std::string largeIcon;
    bool sound = false, vibration = false, lights = false;
};

struct GeoLocation {
    double latitude = 0, longitude = 0;
};

class Device {
  public:
    virtual ~Device() = default;
    // Never empty; at least five characters of the identifier alphabet.
    virtual std::string Identifier() = 0;
    // The system language as an English name ("English", "Vietnamese", "Chinese (simplified)", ... or
    // "Unknown").
    virtual std::string SystemLanguage() const = 0;
    virtual std::optional<GeoLocation> Location() const = 0;
    virtual bool IsPermissionGranted(const std::string& name) const = 0;
    virtual void RequestPermission(const std::string& name) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    // Asks for this display resolution (the desktop scales its drawing to it).
    virtual void SetResolution(int width, int height, bool fullScreen) {}
    virtual bool QuitRequested() const = 0;
    virtual void Haptic(int strength) = 0;  // 0 light, 1 medium
    virtual bool IsHandheld() const = 0;    // phones and tablets: false on desktop
    virtual void ScheduleNotification(const LocalNotification& n) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual const std::vector<LocalNotification>& Notifications() const = 0;
    // The share sheet: hands a text to the system's sharing. True when something took it (the
    // desktop puts it on the clipboard).
    virtual bool ShareText(const std::string&) { return false; }
};

// Desktop and headless device. The identifier is made once (random, from the identifier alphabet)
// and kept in the file "device-id" inside dataDir; an empty dataDir keeps it in memory only.
class LocalDevice final : public Device {
  public:
    LocalDevice(std::string dataDir, Log& log);
    std::string Identifier() override;
    std::string SystemLanguage() const override { return systemLanguage_; }
    std::optional<GeoLocation> Location() const override { return location_; }
    bool IsPermissionGranted(const std::string&) const override { return true; }
    void RequestPermission(const std::string& name) override { requested_.push_back(name); }
    void OpenUrl(const std::string& url) override;
    void Quit() override { quit_ = true; }
    void SetResolution(int width, int height, bool fullScreen) override {
        resolution_ = {width, height};
        resolutionFull_ = fullScreen;
    }
    bool QuitRequested() const override { return quit_; }
    void Haptic(int strength) override { ++haptics_; }
    bool IsHandheld() const override { return false; }
    void ScheduleNotification(const LocalNotification& n) override;
    void CancelNotification(int id) override;
    const std::vector<LocalNotification>& Notifications() const override { return notifications_; }
    bool ShareText(const std::string& text) override;

    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
    void SetLocation(std::optional<GeoLocation> location) { location_ = location; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<std::string>& RequestedPermissions() const { return requested_; }
    // The last resolution asked for (none before the first ask).
    std::optional<std::pair<int, int>> RequestedResolution() const { return resolution_; }
    bool RequestedFullScreen() const { return resolutionFull_; }
    int HapticCount() const { return haptics_; }
    // Where the desktop opens links (xdg-open); off in tests, which only record.
    void SetOpenUrlWithSystem(bool on) { openWithSystem_ = on; }
    // Where shared texts go (the desktop's clipboard); without one they are only recorded.
    void SetClipboard(std::function<bool(const std::string&)> copy) { clipboard_ = std::move(copy); }
    const std::vector<std::string>& SharedTexts() const { return shared_; }

  private:
    std::string dataDir_;
    Log& log_;
    std::string identifier_;
    std::string systemLanguage_ = "English";
    std::optional<GeoLocation> location_;
    std::vector<std::string> requested_, openedUrls_, shared_;
    std::function<bool(const std::string&)> clipboard_;
    std::vector<LocalNotification> notifications_;
    std::optional<std::pair<int, int>> resolution_;
    bool quit_ = false, openWithSystem_ = false, resolutionFull_ = false;
    int haptics_ = 0;
};

}  // namespace zentharo::platform
