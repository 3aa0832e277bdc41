#include <gmock/gmock.h>

#include "resources/pools/object_pool_manager.h"
#include "support/log_capture.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using namespace testing;

struct Record {
    int gets = 0;
    int releases = 0;
};

TEST(Pools, NeverHandOnePlainObjectToTwoOwners) {
    const LogCapture log;
    auto& pools = SceneObject::create("Game").addComponent<ObjectPoolManager>();
    EXPECT_FALSE(pools.Get<Record>());
    pools.CreatePool<Record>([](Record& r) { ++r.gets; }, [](Record& r) { ++r.releases; }, true);

    const auto record = pools.Get<Record>();
    pools.Release(record);
    pools.Release(record);
    EXPECT_THAT(log.errors, ElementsAre(kAlreadyReleasedMessage));
    EXPECT_EQ(pools.Get<Record>(), record);
    EXPECT_NE(pools.Get<Record>(), record);
    EXPECT_THAT(*record, FieldsAre(1, 1));

    pools.CreatePool<Record>(nullptr, nullptr);
    EXPECT_THAT(errorOf([&] { pools.Get<Record>(); }), HasSubstr("empty"));
}

TEST(Pools, ReuseSceneObjectsAndSkipDestroyedOnes) {
    const LogCapture log;
    auto& pools = SceneObject::create("Game").addComponent<ObjectPoolManager>();
    SceneObject& original = SceneObject::create("Ball");
    const auto pool = pools.CreatePool("balls", 1, 1, original);
    EXPECT_EQ(original.path(), "Game/ObjectPool/balls/Ball");
    EXPECT_FALSE(original.isActiveSelf());

    SceneObject* first = pools.Get("balls");
    SceneObject* second = pools.Get("balls");
    ASSERT_TRUE(first->isActive() && second->isActive() && first != second);
    first->transform().setParent(nullptr);
    pool->ReturnObjectToPool("Balls", *first);
    for (SceneObject* object : {first, second, first}) pools.Release("balls", *object);
    EXPECT_EQ(first->transform().parent(), original.transform().parent());

    second->destroyNow();
    EXPECT_EQ(pools.Get("balls"), first);
    EXPECT_NE(pools.Get("balls"), first);
    EXPECT_FALSE(pools.Get("nets"));
    EXPECT_THAT(log.errors, ElementsAre("Trying to add object to incorrect pool balls ", kAlreadyReleasedMessage,
                                        "Invalid pool name specified: nets"));
}

}  // namespace
