// One description per class serves content, copies, bindings and scripts: these check that it
// says what the class is.
#include <gtest/gtest.h>

#include "platform/core/class_info.h"
#include "platform/core/enum_names.h"
#include "platform/core/fault.h"
#include "platform/core/ref_type.h"
#include "platform/scene/component.h"

namespace vx::test {
namespace {

// High is 4, not 1, so a lookup that confused values with positions in the table would show; 1 and
// 2 serve below as values without a name.
enum class Gear { Low, High = 4 };
VX_ENUM_NAMES(Gear, {Gear::Low, "low"}, {Gear::High, "high-gear"})

struct Axle {
  VX_RECORD(Axle) { b.field(VX_MEMBER(length)).field(VX_MEMBER(gear), kSerialized | kOptional); }
  float length = 1;
  Gear gear = Gear::Low;
};

class Frame : public Component {
  VX_CLASS(Frame, Component)
 public:
  int wheels = 4;
};

class Bike final : public Frame {
  VX_CLASS(Bike, Frame)
 public:
  std::string owner;
  std::vector<Axle> axles;
  Ref<Bike> towed;
  float speed = 0;
  inline static int made = 0;

  void Brake() { speed = 0; }
  void Pedal(float by) { speed += by; }
  // The one callback overridden here, and so the only bit expected in Bike's callback mask.
  void on_pointer_up() override { Brake(); }
};

VX_DEFINE_CLASS(Frame)
void Frame::describe(ClassBuilder<Frame>& b) { b.field(VX_MEMBER(wheels)); }

VX_DEFINE_CLASS(Bike)
void Bike::describe(ClassBuilder<Bike>& b) {
  // The order of these calls is the order in which the fields are listed, after those of the base.
  // speed is marked kRuntime, so it must not count as serialized.
  b.field(VX_MEMBER(owner))
      .field(VX_MEMBER(axles))
      .field(VX_MEMBER(towed), kSerialized | kOptional)
      .field(VX_MEMBER(speed), kRuntime)
      .static_field(VX_MEMBER(made))
      .op(VX_MEMBER(Brake))
      .op(VX_MEMBER(Pedal));
}

TEST(Reflection, FieldsAreNamedAfterTheirMembersBaseFirstInDeclarationOrder) {
  const ClassInfo& info = Bike::class_desc();
  EXPECT_EQ(info.name, "Bike");
  // Compared by address: a class has a single description, and its base points to that very
  // object.
  EXPECT_EQ(info.base, &Frame::class_desc());
  std::vector<std::string> names;
  for (const FieldDesc& f : info.record.fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"wheels", "owner", "axles", "towed", "speed"}));
  EXPECT_FALSE(info.find_field("speed")->serialized());
  EXPECT_TRUE(info.find_field("towed")->optional());
  EXPECT_EQ(info.find_field("towed")->type->target_class, "Bike");
  EXPECT_EQ(info.find_field("axles")->type->element->name, "Axle");
  ASSERT_NE(info.find_static("made"), nullptr);

  // A field hands out an untyped address inside the given object, so the cast has to match the
  // member's real type. Writing through it must change the bike itself. A static field belongs to
  // no object and is asked with null.
  Bike bike;
  bike.axles.resize(1);
  *static_cast<int*>(info.find_field("wheels")->get(static_cast<Component*>(&bike))) = 3;
  EXPECT_EQ(bike.wheels, 3);
  *static_cast<int*>(info.find_static("made")->get(nullptr)) = 7;
  EXPECT_EQ(Bike::made, 7);
}

// Only what a class overrides is called every frame; a class that hears presses says so, base
// classes excepted.
TEST(Reflection, CallbacksAClassOverridesAreKnownFromItsType) {
  EXPECT_EQ(Frame::class_desc().callbacks, 0u);
  EXPECT_EQ(Bike::class_desc().callbacks, unsigned{kHasPointer});
}

TEST(Reflection, OperationsRunByNameWithTheirArgumentsConverted) {
  const ClassInfo& info = Bike::class_desc();
  Bike bike;
  const OpDesc* pedal = info.find_op("Pedal");
  ASSERT_NE(pedal, nullptr);
  EXPECT_FALSE(pedal->returns_routine);
  // Arguments are converted where that makes sense: 2 becomes 2.0f and takes speed from 0 to 2.
  // Text for a number, or no argument at all, raises a Fault.
  const Value two = 2;  // an int where a float is taken
  pedal->run(bike, std::span(&two, 1));
  EXPECT_EQ(bike.speed, 2.0f);
  const Value word = std::string("fast");
  EXPECT_THROW(pedal->run(bike, std::span(&word, 1)), Fault);
  EXPECT_THROW(pedal->run(bike, {}), Fault);
  info.find_op("Brake")->run(bike, {});
  EXPECT_EQ(bike.speed, 0.0f);
  // An unknown name gives null, so callers have to check before running it.
  EXPECT_EQ(info.find_op("Fly"), nullptr);
}

TEST(Reflection, EnumerationsReadAndPrintThroughTheirOneTable) {
  EXPECT_STREQ(name_of(Gear::High), "high-gear");
  // Values without a name print as "?" here, while enum_name() of the type description answers
  // null for them.
  EXPECT_STREQ(name_of(static_cast<Gear>(2)), "?");
  EXPECT_EQ(enum_from_name<Gear>("low"), Gear::Low);
  // Names match the table exactly; the C++ spelling "High" is not one of them.
  EXPECT_EQ(enum_from_name<Gear>("High"), std::nullopt);
  EXPECT_EQ(enum_choices<Gear>(), "low|high-gear");
  const TypeDesc& type = type_of<Gear>();
  EXPECT_EQ(type.name, "Gear");
  EXPECT_STREQ(type.enum_name(4), "high-gear");
  EXPECT_EQ(type.enum_name(1), nullptr);
}

}  // namespace
}  // namespace vx::test
