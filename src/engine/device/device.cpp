#include "engine/device/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <string_view>
#include <thread>

#include "engine/core/md5.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace Engine::Device {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;
constexpr std::size_t kHardwareAddressBytes = 6;
constexpr const char* kInventedIdKey = "DeviceId";

/// What follows the separator on the first line of a system file that begins with `key`; with no key, the first line.
std::string systemValue(const char* file, std::string_view key = {}, char separator = ':') {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(key)) continue;
        if (!key.empty()) line.erase(0, line.find(separator) + 1);
        std::erase_if(line, [](char c) { return c == '"' || c == '\0'; });
        return std::string(trimmed(line));
    }
    return {};
}

std::string firstKnown(std::initializer_list<std::string> candidates) {
    const auto* known = std::ranges::find_if_not(candidates, &std::string::empty);
    return known != candidates.end() ? *known : "Unknown";
}

std::int32_t processorMegahertz() {
    const int kilohertz = std::atoi(systemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
    return kilohertz > 0 ? kilohertz / 1000 : std::atoi(systemValue("/proc/cpuinfo", "cpu MHz").c_str());
}

DeviceFacts gatherFacts() {
    utsname system{};
    uname(&system);
    const std::string distribution = systemValue("/etc/os-release", "PRETTY_NAME", '=');

    DeviceFacts facts;
    facts.model = firstKnown(
        {systemValue("/sys/class/dmi/id/product_name"), systemValue("/proc/device-tree/model"), system.machine});
    facts.name = system.nodename;
    facts.operatingSystem = trimmed(fmt::format("{} {} {}", system.sysname, system.release, distribution));
    facts.processorType = firstKnown({systemValue("/proc/cpuinfo", "model name"), system.machine});
    facts.processorCount = std::max(1, static_cast<std::int32_t>(std::thread::hardware_concurrency()));
    facts.processorMegahertz = processorMegahertz();
    facts.memoryMegabytes =
        static_cast<std::int32_t>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kMegabyte);
    return facts;
}

/// The system's own id of this machine or, where it has none, one made up once and stored.
std::string machineId() {
    if (std::string id = systemValue("/etc/machine-id"); !id.empty()) return id;
    if (!Preferences::has(kInventedIdKey)) {
        std::random_device random;
        Preferences::setString(kInventedIdKey, fmt::format("{:x}{:x}{:x}{:x}", random(), random(), random(), random()));
    }
    return Preferences::getString(kInventedIdKey);
}

/// Visits the addresses of every interface but the loopback.
template <class Visit>
void forEachInterface(Visit visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK)) visit(*entry);
}

bool isModem(std::string_view interface) {
    return interface.starts_with("rmnet") || interface.starts_with("ccmni") || interface.starts_with("ww");
}

}  // namespace

const DeviceFacts& facts() {
    static const DeviceFacts gathered = gatherFacts();
    return gathered;
}

const std::string& uniqueIdentifier() {
    static const std::string identifier = md5Of("device:" + machineId());
    return identifier;
}

Reachability reachability() {
    Reachability best = Reachability::None;
    forEachInterface([&](const ifaddrs& entry) {
        const bool hasAddress = entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
        if (hasAddress && (entry.ifa_flags & IFF_RUNNING))
            best = std::max(best, isModem(entry.ifa_name) ? Reachability::Carrier : Reachability::LocalNetwork);
    });
    return best;
}

std::string hardwareAddress() {
    std::string digits;
    forEachInterface([&](const ifaddrs& entry) {
        if (!digits.empty() || entry.ifa_addr->sa_family != AF_PACKET) return;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        if (link.sll_halen == kHardwareAddressBytes)
            digits = fmt::format("{:02X}", fmt::join(std::span(link.sll_addr, kHardwareAddressBytes), ""));
    });
    return digits;
}

}  // namespace Engine::Device
