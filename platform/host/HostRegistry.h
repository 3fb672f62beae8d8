#pragma once
// Inside the host bridge: the registry of host methods that HostBridge fills and JNIEnv reads.
// Not for game code. Every function takes the registry's lock for its own duration only.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/HostBridge.h"

namespace engine {
namespace hostregistry {

struct Method {
    uint64_t serial;  // the method id handed out; never reused
    std::string classPath;
    std::string name;
    std::string descriptor;
    std::string argumentKinds;  // one letter per argument: 'S' string, 'I' int, 'Z' boolean
    HostHandler handler;
};

using MethodKey = std::tuple<std::string, std::string, std::string>;

struct Registry {
    std::mutex mutex;
    std::map<MethodKey, std::shared_ptr<const Method>> byKey;
    std::unordered_map<uint64_t, std::shared_ptr<const Method>> bySerial;
    std::vector<HostCall> calls;
    uint64_t nextSerial = 1;
};

Registry& registry();
std::atomic<long>& localReferenceCount();

bool hasClass(const std::string& classPath);
std::shared_ptr<const Method> findMethod(const std::string& classPath, const std::string& name,
                                         const std::string& descriptor);
std::shared_ptr<const Method> methodById(jmethodID id);
// Records the call, then runs the handler with no lock held.
void invoke(const Method& method, const std::vector<std::string>& arguments);

}  // namespace hostregistry
}  // namespace engine
