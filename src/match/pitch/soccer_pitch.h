#pragma once

#include <cstdint>
#include <memory>

#include "match/hud/comment_subjects.h"
#include "match/pitch/soccer_base.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
class TreeAsset;
}  // namespace Engine

namespace Tarvik {

class BlackScreen;
class RoundDriver;
class SoccerCameraFollower;
struct MatchHud;

/// The controller of a match. It builds the teams and runs them each physics step; a `RoundDriver` walks the match
/// script for it, and a `MatchHud` keeps what the scripts have put on the screen.
class SoccerPitch final : public SoccerBase {
public:
    AssetRef<ObjectTemplate> myPlayerGlowTemplate, matePlayerGlowTemplate, opponentPlayerGlowTemplate;
    AssetRef<TreeAsset> keymovementGroupStart;                  // played before every group
    Ref<Transform> mineSubstitudeRoot, opponentSubstitudeRoot;  // each child is a seat
    Ref<Transform> minePitchAccess, opponentPitchAccess;
    Ref<Transform> mineExitAccess, opponentExitAccess;
    Ref<Transform> hideAccess;  // where players wait whom the group does not need
    bool togglePitch = true;    // the teams walk on rather than start in their places
    Ref<Camera> uiCamera;       // the start-up controller's unless set
    float timeOfGame = 300;     // seconds; the match script overrides it
    bool gameOver = false;

    SoccerPitch();
    ~SoccerPitch() override;
    static void Describe(Fields<SoccerPitch>& fields);

    /// The live match, or null.
    static SoccerPitch* current();
    /// The live match; an error when there is none.
    static SoccerPitch& live();
    /// Lays a player's labels flat, to be read from above.
    static const Quaternion& playerRotation();

    SoccerTeam& mineTeam() const;
    SoccerTeam& opponentTeam() const;
    /// The team that conceded last, or null.
    SoccerTeam* lastGoalTeam() const { return lastGoalTeam_; }
    SoccerCameraFollower& cameraFollower() const;

    // Play.
    /// The tree pauses while disabled, so with `restartBehavior` a running tree goes on where it stands.
    void ResumeGame(bool restartBehavior) override;
    void StopGame();
    void finishGame();
    void DisableBehavior();
    void EnableBehavior();
    SoccerTeam* GetKickOffTeam() const override;
    FieldPlayer* GetKickOffPlayer() const override;
    void CorrectKickOffPlayer() override;
    bool TrivialPlayerReplaceMainPlayer(std::int32_t trivialPlayerIndex);
    void RestoreMainPlayer() { setCurrentPlayer(mainPlayer()); }
    void PrepareExitPitch();
    /// Whoever has the ball, is about to get it, or is nearest to it.
    PlayerBase* getValidPlayer() const;

    // Groups.
    void PlayRoundKeymovementGroup();
    void PrepareKeymovementGroup();
    void PrepareKeymovementGroupTeam();
    void SetKeymovementGroupReady() { FadeOut(); }
    void StartKeymovementGroup();
    bool MoveNextKeymovementGroup();

    // The fade; "in" is towards black.
    BlackScreen& blackScreen() const;
    void FadeIn();
    void FadeOut();
    bool IsFadeIn() const;
    /// Also switches the fade off once the picture is clear.
    bool CheckFadeOut();

    // What the scripts hand over.
    void SetTimeText(Text* timeText);
    void SetPlayerArrow(RectTransform& playerArrow, RectTransform& arrowRoot, float arrowTop, float arrowBottom);
    void SetControllerName(RectTransform& controllerNameRoot);
    void SetCanvasRoot(RectTransform* canvasRt);
    void FlashGoal(Image& image, float interval, float duration);

    // What the trees ask for. Durations are seconds, offsets pixels.
    void AddScreenComment(std::int32_t commentType, float commentDuration, Vector3 screenPosition, bool autoFlip,
                          const CommentSubjects& subjects);
    /// Without a player the bubble follows the ball.
    void AddComment(PlayerBase* player, std::int32_t commentType, float commentDuration, Vector3 screenOffset,
                    const CommentSubjects& subjects, bool goaled, float blinkFreq);
    void AddAdmissionComment(std::int32_t commentType, float commentDuration);
    void DisplayPlayerSkill(PlayerBase& player, std::int32_t skillId, float duration, Vector3 screenOffset = {});
    void DisplayPlayerComment(PlayerBase& player, std::int32_t skillId, float duration, Vector3 screenOffset);
    void DisplayAttributeFeedback(std::int32_t keymovementIndex, float duration, Vector2 screenOffset);
    void AddAbilityFeedback(std::int32_t keymovementIndex, const AbilitySubject& first, const AbilitySubject& second,
                            float duration, Vector2 screenPosition, float animationDuration);

    MatchHud& hud() const { return *hud_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    RoundDriver& rounds() const;
    void setUp();
    void createTeams();
    void play();
    void updateTeams();
    void awardGoal(const Goal& goal);
    void takeBallFromKeepers();

    std::unique_ptr<SoccerTeam> mineTeam_, opponentTeam_;
    SoccerTeam* lastGoalTeam_ = nullptr;
    std::unique_ptr<RoundDriver> rounds_;
    std::unique_ptr<MatchHud> hud_;
    Ref<BlackScreen> blackScreen_;
    Ref<SoccerCameraFollower> cameraFollower_;
    float startOrthoSize_ = 0;
    bool exitPrepared_ = false;
};

}  // namespace Tarvik
